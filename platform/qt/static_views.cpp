// Views of the controls that show without taking input: label, frame, picture box, image, line, shape.
#include "platform/forms/containers.h"
#include "platform/forms/graphics.h"
#include "platform/forms/label.h"
#include "platform/qt/convert.h"
#include "platform/qt/drawn_controls.h"
#include "platform/qt/form_window.h"
#include "platform/qt/views.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace platform::qt {

using forms::Property;

namespace {

// Korean, Chinese and Japanese text is drawn in a fallback font whose line is taller than that of the
// label's own font. Set at the top of a label sized for its own font, that line pushes the glyphs down and
// cuts off their lower part (a Hangul final consonant, a descender). A label whose one line of text does
// not fit its height centres it instead, which keeps the glyphs, no taller than its own letters, inside.
class CaptionLabel : public QLabel {
public:
    using QLabel::QLabel;

    // The alignment asked for is kept apart from the one in force, so that fit can return to it
    // once the label is tall enough again.
    void setDesignAlignment(Qt::Alignment alignment) {
        design_ = alignment;
        fit();
    }
    // Starts from the design alignment on every call, so an earlier centring is undone as soon as
    // its cause is gone. It must run again whenever the text, font, wrapping or height changes.
    void fit() {
        Qt::Alignment alignment = design_;
        const QString shown = text();
        // Centring is for a single line set at the top. Wrapped text, or text with line breaks,
        // stays at the top so that its first line remains in view.
        if ((design_ & Qt::AlignTop) && !wordWrap() && !shown.isEmpty() && !shown.contains(u'\n')) {
            const QFontMetrics metrics(font());
            const int needed = metrics.size(0, shown).height();
            // The first test detects a fallback font, the second a label too low for it. With a
            // font line of 16 pixels and text that needs 20, a label 16 high is centred and one 24
            // high is not. Text that needs just 16 stays at the top even in a label 12 high.
            if (needed > metrics.height() && needed > contentsRect().height())
                alignment = (design_ & ~Qt::AlignVertical_Mask) | Qt::AlignVCenter;
        }
        // Setting the same alignment again would make the label lay itself out for nothing.
        if (alignment != this->alignment()) setAlignment(alignment);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        fit();
    }
    void changeEvent(QEvent* event) override {
        QLabel::changeEvent(event);
        // The base class has handled the new font by now, so the measurements in fit are made with
        // it.
        if (event->type() == QEvent::FontChange) fit();
    }

private:
    Qt::Alignment design_ = Qt::AlignTop | Qt::AlignLeft;
};

class LabelView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    forms::Label& label() const { return static_cast<forms::Label&>(control()); }
    bool clicksFromMouse() const override { return true; }

    QWidget* makeWidget(QWidget* parent) override {
        label_ = new CaptionLabel(parent);
        // Without this, Qt guesses the format, and a caption that looks like markup would be shown
        // as rich text instead of as written.
        label_->setTextFormat(Qt::PlainText);
        return label_;
    }

    void applyColors() override {
        ControlView::applyColors();
        // A label that is not opaque leaves its background unfilled, so what lies behind it shows
        // through.
        if (label_ != nullptr) label_->setAutoFillBackground(label().backStyle() == forms::BackStyle::Opaque);
    }

    void apply(Property property) override {
        if (label_ == nullptr) return;
        forms::Label& l = label();
        switch (property) {
        case Property::Caption:
            label_->setText(withoutAccessKeys(toQString(l.caption())));
            // QLabel has no event for a new text, so fit is called by hand; measure follows, as
            // the label's size may depend on the caption.
            label_->fit();
            measure();
            break;
        case Property::Font:
            // The label refits its own alignment on a font change, so just the auto-size is left
            // to do.
            measure();
            break;
        case Property::Appearance: {
            Qt::Alignment align = Qt::AlignTop;
            if (l.alignment() == forms::Alignment::Right)
                align |= Qt::AlignRight;
            else if (l.alignment() == forms::Alignment::Center)
                align |= Qt::AlignHCenter;
            else
                align |= Qt::AlignLeft;
            // The wrapping is set before the alignment because fit, called from
            // setDesignAlignment, asks whether the label wraps.
            label_->setWordWrap(l.wordWrap());
            label_->setDesignAlignment(align);
            label_->setFrameShape(l.borderStyle() == forms::BorderStyle::FixedSingle ? QFrame::Box
                                                                                     : QFrame::NoFrame);
            // Whether the background is filled depends on the back style, which is brought up to
            // date here along with the rest of the appearance.
            applyColors();
            measure();
            break;
        }
        default:
            break;
        }
    }

    // An auto-sized label takes the size of its caption (with word wrap: its width stays).
    void measure() {
        forms::Label& l = label();
        if (!l.autoSize()) return;
        const Units& units = window().units();
        QSize size;
        if (l.wordWrap()) {
            const int width = std::max(1, units.px(l.width()));
            // The width is held at 1 pixel or more, so the height is asked for a usable width even
            // when the label has none. The height then follows from how many lines the caption
            // takes at that width.
            size = QSize(width, label_->heightForWidth(width));
        } else {
            size = label_->sizeHint();
        }
        const forms::Twips w = units.twips(size.width());
        const forms::Twips h = units.twips(size.height());
        // The comparison is made in pixels because twips are finer: at 96 dpi one pixel is 15
        // twips. A size that already matches is not reported, which keeps the model's own figures
        // and ends the exchange between view and model.
        if (!units.samePixels(l.width(), size.width()) || !units.samePixels(l.height(), size.height()))
            l.setMeasuredSize(w, h);
    }

private:
    CaptionLabel* label_ = nullptr;
};

class FrameView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    forms::Frame& frame() const { return static_cast<forms::Frame&>(control()); }
    bool clicksFromMouse() const override { return true; }

    QWidget* makeWidget(QWidget* parent) override {
        box_ = new QGroupBox(parent);
        // A group box is transparent by default; filling it gives the frame a back colour of its
        // own.
        box_->setAutoFillBackground(true);
        return box_;
    }

    void apply(Property property) override {
        if (box_ == nullptr) return;
        // The title keeps its access-key mark, where a label's caption has it taken out.
        if (property == Property::Caption) box_->setTitle(toQString(frame().caption()));
        if (property == Property::Appearance)
            box_->setFlat(frame().borderStyle() == forms::BorderStyle::None);
    }

private:
    QGroupBox* box_ = nullptr;
};

// A plain area that paints its back colour and its picture (top-left at its own size, or stretched).
class PictureArea : public QFrame {
public:
    // The resolution is fixed when the area is made; the picture and the stretching can be set
    // later.
    PictureArea(QWidget* parent, double dpi) : QFrame(parent), dpi_(dpi) {}
    void setPicture(forms::Picture picture) {
        picture_ = std::move(picture);
        update();
    }
    void setStretch(bool stretch) {
        stretch_ = stretch;
        update();
    }

protected:
    // The base class draws the border first, and the picture then goes inside contentsRect, so it
    // does not cover the border. With an empty picture, the border and background are all there
    // is.
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        if (picture_.empty()) return;
        QPainter painter(this);
        paintPicture(painter, picture_, contentsRect(), stretch_, dpi_);
    }

private:
    forms::Picture picture_;
    bool stretch_ = false;
    double dpi_;
};

class PictureBoxView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    forms::PictureBox& picture() const { return static_cast<forms::PictureBox&>(control()); }
    bool clicksFromMouse() const override { return true; }

    QWidget* makeWidget(QWidget* parent) override {
        area_ = new PictureArea(parent, window().units().dpi());
        area_->setAutoFillBackground(true);
        return area_;
    }

    void apply(Property property) override {
        // Border and picture both arrive with Appearance. Stretching is not set here, so the
        // picture stays at its own size from the top-left corner.
        if (area_ == nullptr || property != Property::Appearance) return;
        area_->setFrameShape(picture().borderStyle() == forms::BorderStyle::FixedSingle ? QFrame::Panel
                                                                                        : QFrame::NoFrame);
        area_->setFrameShadow(QFrame::Sunken);
        area_->setPicture(picture().picture());
    }

private:
    PictureArea* area_ = nullptr;
};

class ImageView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    forms::Image& image() const { return static_cast<forms::Image&>(control()); }
    bool clicksFromMouse() const override { return true; }

    QWidget* makeWidget(QWidget* parent) override {
        area_ = new PictureArea(parent, window().units().dpi());
        // Unlike a picture box, an image leaves its background unfilled, so the transparent parts
        // of its picture show what lies behind.
        area_->setAutoFillBackground(false);
        return area_;
    }

    void applyColors() override {} // an image has no colours of its own

    void apply(Property property) override {
        if (area_ == nullptr || property != Property::Appearance) return;
        forms::Image& i = image();
        area_->setFrameShape(i.borderStyle() == forms::BorderStyle::FixedSingle ? QFrame::Box
                                                                                : QFrame::NoFrame);
        area_->setStretch(i.stretch());
        area_->setPicture(i.picture());
        // Without stretching, the control takes its picture's size.
        const Units& units = window().units();
        const QSize size = pictureSize(i.picture(), units.dpi()).toSize();
        // An empty size means there is no picture to measure, and the control then keeps the size
        // it has. A stretched picture follows the control instead, so nothing is moved for it
        // either.
        if (!i.stretch() && !size.isEmpty()) {
            // The size is changed only when it differs in pixels. The move keeps left and top, and
            // the change of bounds it causes does not come back here, as apply answers to
            // Appearance alone.
            if (!units.samePixels(i.width(), size.width()) || !units.samePixels(i.height(), size.height()))
                i.move(i.left(), i.top(), units.twips(size.width()), units.twips(size.height()));
        }
    }

private:
    PictureArea* area_ = nullptr;
};

// Lines and shapes paint over a transparent area that lets the mouse through.
class DrawnArea : public QWidget {
public:
    using Painter = std::function<void(QPainter&, const QRect&)>;
    explicit DrawnArea(QWidget* parent) : QWidget(parent) {
        // Clicks on the drawing reach the widget beneath it, and without a system background that
        // widget stays visible around the strokes.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    void setPainter(Painter painter) {
        painter_ = std::move(painter);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Until the first apply has set a painter, the area shows nothing.
        if (!painter_) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter_(painter, rect());
    }

private:
    Painter painter_;
};

class LineView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    forms::Line& line() const { return static_cast<forms::Line&>(control()); }

    QWidget* makeWidget(QWidget* parent) override {
        area_ = new DrawnArea(parent);
        return area_;
    }

    // A line's look is read in place and drawn by its painter, so there is no palette to set.
    void applyColors() override {}

    void apply(Property property) override {
        if (area_ == nullptr) return;
        // Moving an end changes both the area's geometry and the ends stored in its painter, so a
        // change of bounds needs the whole of place again.
        if (property == Property::Appearance || property == Property::Bounds) place();
    }

    // The area is the box around both ends, widened by the pen so that a level line shows.
    void place() {
        forms::Line& l = line();
        const Units& units = window().units();
        const int pen = l.borderWidth();
        const int x1 = units.px(l.x1());
        const int y1 = units.px(l.y1());
        const int x2 = units.px(l.x2());
        const int y2 = units.px(l.y2());
        // For a level line from (10, 20) to (50, 20) with a pen of 1, the box runs from (9, 19) to
        // (51, 21). Inside it the ends become (1, 1) and (41, 1). The minimum and maximum allow
        // for a line drawn in either direction.
        const QRect box =
            QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
                .adjusted(-pen, -pen, pen, pen);
        // The line's coordinates belong to its container, while the area is placed within its
        // parent widget. The container's view gives the difference between the two, which may
        // depend on the page; without such a view it stays zero.
        QPoint offset;
        if (forms::Control* holder = l.container(); holder != nullptr) {
            if (ControlView* view = window().viewOf(*holder); view != nullptr)
                offset = view->childOffset(l.containerPage());
        }
        area_->setGeometry(box.translated(-offset));
        // The ends are taken from the box before it is shifted, as both are still in the
        // container's coordinates there.
        const QPoint a = QPoint(x1, y1) - box.topLeft();
        const QPoint b = QPoint(x2, y2) - box.topLeft();
        const LineLook look = lineLook(l, pen);
        // The look and the ends are copied into the painter, so painting does not read the model.
        // A later change to the line shows only after place has run again.
        area_->setPainter([look, a, b](QPainter& painter, const QRect&) { paintLine(painter, look, a, b); });
    }

private:
    DrawnArea* area_ = nullptr;
};

class ShapeView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    forms::Shape& shape() const { return static_cast<forms::Shape&>(control()); }

    QWidget* makeWidget(QWidget* parent) override {
        area_ = new DrawnArea(parent);
        return area_;
    }

    // A shape's colours are part of its look, so a colour change builds a new look instead of
    // setting a palette.
    void applyColors() override { apply(Property::Appearance); }

    void apply(Property property) override {
        if (area_ == nullptr || (property != Property::Appearance && property != Property::BackColor)) return;
        const ShapeLook look = shapeLook(shape(), shape().borderWidth());
        // The rectangle is handed over at each paint, so a resized shape needs no new painter,
        // whereas a line stores its ends and does.
        area_->setPainter([look](QPainter& painter, const QRect& rect) { paintShape(painter, look, rect); });
    }

private:
    DrawnArea* area_ = nullptr;
};

} // namespace

// This factory and those below hand the new view to the caller, who owns it. The view has no
// widget until makeWidget has run, and apply does nothing before that.
std::unique_ptr<ControlView> makeLabelView(forms::Control& control, FormWindow& window) {
    return std::make_unique<LabelView>(control, window);
}

std::unique_ptr<ControlView> makeFrameView(forms::Control& control, FormWindow& window) {
    return std::make_unique<FrameView>(control, window);
}

std::unique_ptr<ControlView> makePictureBoxView(forms::Control& control, FormWindow& window) {
    return std::make_unique<PictureBoxView>(control, window);
}

std::unique_ptr<ControlView> makeImageView(forms::Control& control, FormWindow& window) {
    return std::make_unique<ImageView>(control, window);
}

std::unique_ptr<ControlView> makeLineView(forms::Control& control, FormWindow& window) {
    return std::make_unique<LineView>(control, window);
}

std::unique_ptr<ControlView> makeShapeView(forms::Control& control, FormWindow& window) {
    return std::make_unique<ShapeView>(control, window);
}

} // namespace platform::qt
