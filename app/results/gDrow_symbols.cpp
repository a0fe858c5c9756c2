// The diagram's pictures. Every symbol but the arrow heads lies on the canvas colour, so that it blends
// with the canvas; the arrow heads keep a white ground.
#include "app/results/gDrow_symbols.h"

#include <algorithm>
#include <memory>

namespace gDrow::symbols {

using platform::forms::Color;
using platform::forms::Picture;
using platform::forms::VectorPicture;

namespace {

constexpr Color kCanvas = Color::rgb(238, 248, 255);
constexpr Color kBlue = Color::rgb(30, 110, 215);
constexpr Color kBrightBlue = Color::rgb(0, 150, 255);
constexpr Color kNavy = Color::rgb(0, 0, 128);
constexpr Color kDarkBlue = Color::rgb(0, 40, 120);
constexpr Color kGrey = Color::rgb(128, 128, 128);
constexpr Color kDarkGrey = Color::rgb(80, 80, 80);
constexpr Color kBlack = Color::rgb(0, 0, 0);
constexpr Color kWhite = Color::rgb(255, 255, 255);
constexpr Color kGreen = Color::rgb(0, 150, 0);
constexpr Color kOrangeRed = Color::rgb(255, 69, 0);
constexpr Color kYellow = Color::rgb(255, 220, 0);
constexpr Color kLightBlue = Color::rgb(120, 180, 235);

Picture make(VectorPicture drawing) {
    return Picture::fromVector(std::make_shared<const VectorPicture>(std::move(drawing)));
}

// A symbol is designed in one box and shipped at the pixel size of its canvas, which is also the size
// the image control takes: every step is scaled into the new box.
Picture make(VectorPicture drawing, double width, double height) {
    const double kx = width / drawing.width;
    const double ky = height / drawing.height;
    for (VectorPicture::Step& step : drawing.steps) {
        for (VectorPicture::Point& p : step.points) {
            p.x *= kx;
            p.y *= ky;
        }
        step.strokeWidth *= std::min(kx, ky);
        step.fontPixels *= std::min(kx, ky);
    }
    drawing.width = width;
    drawing.height = height;
    return make(std::move(drawing));
}

VectorPicture onCanvas(double width, double height) {
    VectorPicture v(width, height);
    v.background = kCanvas;
    return v;
}

} // namespace

Picture pump(double pixels) {
    // Drawn in a 25 x 25 box and scaled: the sketch's pump is the same picture, smaller.
    VectorPicture v = onCanvas(25, 25);
    v.polygon({{3, 24}, {22, 24}, {19, 20}, {6, 20}}, kDarkGrey);      // the base
    v.rect(9, 17, 7, 4, kDarkBlue);                                    // the foot of the casing
    v.rect(11, 3, 12, 6, kBlue, kDarkBlue, 1);                         // outlet to the upper right
    v.ellipse(3, 4, 17, 16, kBlue, kDarkBlue, 1.2);                    // the circular casing
    v.rect(8.5, 9.5, 6, 5, Color::rgb(200, 225, 250), kDarkBlue, 0.8); // its square centre
    return make(std::move(v), pixels, pixels);
}

Picture array() {
    VectorPicture v(31, 31);
    v.rect(0, 0, 31, 31, kGrey);
    v.polygon({{3, 3}, {28, 3}, {28, 28}}, kBrightBlue); // upper-right half
    v.polygon({{3, 3}, {3, 28}, {28, 28}}, kNavy);       // lower-left half
    v.polyline({{3, 3}, {28, 28}}, kBlack, 1.2);         // the diagonal
    return make(std::move(v));
}

Picture booster(double pixels) {
    VectorPicture v = onCanvas(16, 16);
    v.ellipse(1, 1, 14, 14, kCanvas, kDarkBlue, 2);
    v.polygon({{5.5, 4}, {12.5, 8}, {5.5, 12}}, kBlue);
    return make(std::move(v), pixels, pixels);
}

Picture arrow(Arrow direction) {
    const bool level = direction == Arrow::Right || direction == Arrow::Left;
    VectorPicture v(level ? 6 : 5, 5);
    v.background = kWhite;
    switch (direction) {
    case Arrow::Right:
        v.polygon({{0, 0}, {6, 2.5}, {0, 5}}, kGreen);
        break;
    case Arrow::Left:
        v.polygon({{6, 0}, {0, 2.5}, {6, 5}}, kGreen);
        break;
    case Arrow::Up:
        v.polygon({{0, 5}, {2.5, 0}, {5, 5}}, kBlue);
        break;
    case Arrow::Down:
        v.polygon({{0, 0}, {5, 0}, {2.5, 5}}, kBlack);
        break;
    }
    return make(std::move(v));
}

Picture valve(double width, double height) {
    VectorPicture v = onCanvas(15, 8);
    v.polygon({{0.5, 0.5}, {7.5, 4}, {0.5, 7.5}}, kOrangeRed, Color::rgb(160, 40, 0), 0.6);
    v.polygon({{14.5, 0.5}, {7.5, 4}, {14.5, 7.5}}, kOrangeRed, Color::rgb(160, 40, 0), 0.6);
    return make(std::move(v), width, height);
}

Picture mark(char letter, double pixels) {
    VectorPicture v = onCanvas(20, 20);
    v.ellipse(1.5, 1.5, 17, 17, kYellow, kDarkGrey, 2);
    v.text(2, 2, 16, 16, std::string(1, letter), kBlack, "DejaVu Sans", 12, true);
    return make(std::move(v), pixels, pixels);
}

Picture dosing(double width, double height) {
    VectorPicture v = onCanvas(22, 16);
    v.text(0, 1, 9, 14, "\u0394", kBlack, "DejaVu Sans", 11, true);
    v.text(8, 2, 14, 13, "pH", kDarkGrey, "DejaVu Sans", 10, true);
    return make(std::move(v), width, height);
}

Picture logo() {
    VectorPicture v = onCanvas(150, 46);
    v.text(8, 4, 118, 38, "ZOK", kLightBlue, "DejaVu Sans", 36, true);
    v.ellipse(128, 8, 12, 12, std::nullopt, kLightBlue, 1.3);
    v.text(128, 8, 12, 12, "R", kLightBlue, "DejaVu Sans", 8, true);
    return make(std::move(v));
}

} // namespace gDrow::symbols
