// A picture kept as drawing steps (filled and stroked outlines, ellipses and short texts) in its own box
// of nominal pixels, for symbols that the program draws itself: the host paints it at whatever size the
// control has, so it stays sharp at every screen resolution and at both scales of the flow diagram.
#pragma once

#include "platform/forms/types.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::forms {

struct VectorPicture {
    struct Point {
        double x = 0;
        double y = 0;
        bool operator==(const Point&) const = default;
    };
    enum class Kind : std::uint8_t { Polygon, Polyline, Ellipse, Text };
    struct Step {
        Kind kind = Kind::Polygon;
        // Polygon and polyline: the corners. Ellipse and text: the top-left and bottom-right of the box.
        std::vector<Point> points;
        std::optional<Color> fill; // a text's colour
        std::optional<Color> stroke;
        double strokeWidth = 1; // nominal pixels
        std::string text;
        std::string fontName;
        double fontPixels = 0;
        bool bold = false;
        bool operator==(const Step&) const = default;
    };

    VectorPicture(double widthPixels, double heightPixels) : width(widthPixels), height(heightPixels) {}

    // The picture's own size in pixels at 96 dots per inch; the steps use this box.
    double width;
    double height;
    std::optional<Color> background; // fills the whole box first
    std::vector<Step> steps;

    VectorPicture& polygon(std::vector<Point> corners, std::optional<Color> fill,
                           std::optional<Color> stroke = std::nullopt, double strokeWidth = 1) {
        steps.push_back(Step{Kind::Polygon, std::move(corners), fill, stroke, strokeWidth, {}, {}, 0, false});
        return *this;
    }
    VectorPicture& rect(double x, double y, double w, double h, std::optional<Color> fill,
                        std::optional<Color> stroke = std::nullopt, double strokeWidth = 1) {
        return polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, fill, stroke, strokeWidth);
    }
    VectorPicture& polyline(std::vector<Point> points, Color stroke, double strokeWidth = 1) {
        steps.push_back(
            Step{Kind::Polyline, std::move(points), std::nullopt, stroke, strokeWidth, {}, {}, 0, false});
        return *this;
    }
    VectorPicture& ellipse(double x, double y, double w, double h, std::optional<Color> fill,
                           std::optional<Color> stroke = std::nullopt, double strokeWidth = 1) {
        steps.push_back(
            Step{Kind::Ellipse, {{x, y}, {x + w, y + h}}, fill, stroke, strokeWidth, {}, {}, 0, false});
        return *this;
    }
    // A text centred in the box, in a font of the given pixel height.
    VectorPicture& text(double x, double y, double w, double h, std::string words, Color color,
                        std::string fontName, double fontPixels, bool bold = false) {
        steps.push_back(Step{Kind::Text,
                             {{x, y}, {x + w, y + h}},
                             color,
                             std::nullopt,
                             1,
                             std::move(words),
                             std::move(fontName),
                             fontPixels,
                             bold});
        return *this;
    }

    bool operator==(const VectorPicture&) const = default;
};

} // namespace platform::forms
