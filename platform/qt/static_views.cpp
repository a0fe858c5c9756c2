// Views of the controls that show without taking input: label, frame, picture box, image, line, shape.
#include "platform/forms/containers.h"
#include "platform/forms/graphics.h"
#include "platform/forms/label.h"
#include "platform/qt/convert.h"
#include "platform/qt/form_window.h"
#include "platform/qt/views.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include <algorithm>

namespace platform::qt {

using forms::Property;

namespace {

QPixmap pixmapOf(const forms::Picture& picture) {
    if (picture.bitmap != nullptr) return QPixmap::fromImage(toQImage(*picture.bitmap));
    if (picture.path.empty()) return {};
    const QString path = toQString(picture.path);
    QPixmap pixmap;
    if (!QPixmapCache::find(path, &pixmap)) {
        pixmap.load(path);
        QPixmapCache::insert(path, pixmap);
    }
    return pixmap;
}

Qt::PenStyle penStyle(forms::LineStyle style) {
    switch (style) {
    case forms::LineStyle::Transparent:
        return Qt::NoPen;
    case forms::LineStyle::Dash:
        return Qt::DashLine;
    case forms::LineStyle::Dot:
        return Qt::DotLine;
    case forms::LineStyle::DashDot:
        return Qt::DashDotLine;
    case forms::LineStyle::DashDotDot:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

class LabelView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    forms::Label& label() const { return static_cast<forms::Label&>(control()); }
    bool clicksFromMouse() const override { return true; }

    QWidget* makeWidget(QWidget* parent) override {
        label_ = new QLabel(parent);
        label_->setTextFormat(Qt::PlainText);
        return label_;
    }

    void applyColors() override {
        ControlView::applyColors();
        if (label_ != nullptr) label_->setAutoFillBackground(label().backStyle() == forms::BackStyle::Opaque);
    }

    void apply(Property property) override {
        if (label_ == nullptr) return;
        forms::Label& l = label();
        switch (property) {
        case Property::Caption:
            label_->setText(withoutAccessKeys(toQString(l.caption())));
            measure();
            break;
        case Property::Font:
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
            label_->setAlignment(align);
            label_->setWordWrap(l.wordWrap());
            label_->setFrameShape(l.borderStyle() == forms::BorderStyle::FixedSingle ? QFrame::Box
                                                                                     : QFrame::NoFrame);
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
            size = QSize(width, label_->heightForWidth(width));
        } else {
            size = label_->sizeHint();
        }
        const forms::Twips w = units.twips(size.width());
        const forms::Twips h = units.twips(size.height());
        if (!units.samePixels(l.width(), size.width()) || !units.samePixels(l.height(), size.height()))
            l.setMeasuredSize(w, h);
    }

private:
    QLabel* label_ = nullptr;
};

class FrameView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    forms::Frame& frame() const { return static_cast<forms::Frame&>(control()); }
    bool clicksFromMouse() const override { return true; }

    QWidget* makeWidget(QWidget* parent) override {
        box_ = new QGroupBox(parent);
        box_->setAutoFillBackground(true);
        return box_;
    }

    void apply(Property property) override {
        if (box_ == nullptr) return;
        if (property == Property::Caption) box_->setTitle(toQString(frame().caption()));
        if (property == Property::Appearance)
            box_->setFlat(frame().borderStyle() == forms::BorderStyle::None);
    }

private:
    QGroupBox* box_ = nullptr;
};

// A plain area that paints its back colour and its picture (top-left, unscaled).
class PictureArea : public QFrame {
public:
    using QFrame::QFrame;
    void setPicture(QPixmap pixmap) {
        pixmap_ = std::move(pixmap);
        update();
    }
    void setStretch(bool stretch) {
        stretch_ = stretch;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        if (pixmap_.isNull()) return;
        QPainter painter(this);
        if (stretch_) {
            painter.drawPixmap(contentsRect(), pixmap_);
        } else {
            painter.drawPixmap(contentsRect().topLeft(), pixmap_);
        }
    }

private:
    QPixmap pixmap_;
    bool stretch_ = false;
};

class PictureBoxView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    forms::PictureBox& picture() const { return static_cast<forms::PictureBox&>(control()); }
    bool clicksFromMouse() const override { return true; }

    QWidget* makeWidget(QWidget* parent) override {
        area_ = new PictureArea(parent);
        area_->setAutoFillBackground(true);
        return area_;
    }

    void apply(Property property) override {
        if (area_ == nullptr || property != Property::Appearance) return;
        area_->setFrameShape(picture().borderStyle() == forms::BorderStyle::FixedSingle ? QFrame::Panel
                                                                                        : QFrame::NoFrame);
        area_->setFrameShadow(QFrame::Sunken);
        area_->setPicture(pixmapOf(picture().picture()));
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
        area_ = new PictureArea(parent);
        area_->setAutoFillBackground(false);
        return area_;
    }

    void applyColors() override {} // an image has no colours of its own

    void apply(Property property) override {
        if (area_ == nullptr || property != Property::Appearance) return;
        forms::Image& i = image();
        area_->setFrameShape(i.borderStyle() == forms::BorderStyle::FixedSingle ? QFrame::Box
                                                                                : QFrame::NoFrame);
        const QPixmap pixmap = pixmapOf(i.picture());
        area_->setStretch(i.stretch());
        area_->setPicture(pixmap);
        // Without stretching, the control takes its picture's size.
        if (!i.stretch() && !pixmap.isNull()) {
            const Units& units = window().units();
            if (!units.samePixels(i.width(), pixmap.width()) ||
                !units.samePixels(i.height(), pixmap.height()))
                i.move(i.left(), i.top(), units.twips(pixmap.width()), units.twips(pixmap.height()));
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
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    void setPainter(Painter painter) {
        painter_ = std::move(painter);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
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

    void applyColors() override {}

    void apply(Property property) override {
        if (area_ == nullptr) return;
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
        const QRect box =
            QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
                .adjusted(-pen, -pen, pen, pen);
        QPoint offset;
        if (forms::Control* holder = l.container(); holder != nullptr) {
            if (ControlView* view = window().viewOf(*holder); view != nullptr)
                offset = view->childOffset(l.containerPage());
        }
        area_->setGeometry(box.translated(-offset));
        const QPoint a = QPoint(x1, y1) - box.topLeft();
        const QPoint b = QPoint(x2, y2) - box.topLeft();
        const QColor color = toQColor(l.borderColor());
        const Qt::PenStyle style = penStyle(l.borderStyle());
        area_->setPainter([a, b, color, pen, style](QPainter& painter, const QRect&) {
            painter.setPen(QPen(color, pen, style, Qt::FlatCap));
            painter.drawLine(a, b);
        });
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

    void applyColors() override { apply(Property::Appearance); }

    void apply(Property property) override {
        if (area_ == nullptr || (property != Property::Appearance && property != Property::BackColor)) return;
        forms::Shape& s = shape();
        const forms::ShapeKind kind = s.shape();
        const QColor back = toQColor(s.backColor());
        const bool opaque = s.backStyle() == forms::BackStyle::Opaque;
        const QColor fill = toQColor(s.fillColor());
        const bool filled = s.fillStyle() == forms::FillStyle::Solid;
        const QColor border = toQColor(s.borderColor());
        const int pen = s.borderWidth();
        const Qt::PenStyle style = penStyle(s.borderStyle());
        area_->setPainter([=](QPainter& painter, const QRect& rect) {
            QRect r = rect.adjusted(pen / 2, pen / 2, -(pen + 1) / 2, -(pen + 1) / 2);
            if (kind == forms::ShapeKind::Square || kind == forms::ShapeKind::Circle ||
                kind == forms::ShapeKind::RoundedSquare) {
                const int side = std::min(r.width(), r.height());
                r = QRect(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
            }
            painter.setPen(QPen(border, pen, style));
            auto draw = [&](const QBrush& brush) {
                painter.setBrush(brush);
                switch (kind) {
                case forms::ShapeKind::Oval:
                case forms::ShapeKind::Circle:
                    painter.drawEllipse(r);
                    break;
                case forms::ShapeKind::RoundedRectangle:
                case forms::ShapeKind::RoundedSquare: {
                    const double radius = std::min(r.width(), r.height()) / 6.0;
                    painter.drawRoundedRect(r, radius, radius);
                    break;
                }
                default:
                    painter.drawRect(r);
                    break;
                }
            };
            if (opaque) draw(QBrush(back));
            draw(filled ? QBrush(fill) : QBrush(Qt::NoBrush));
        });
    }

private:
    DrawnArea* area_ = nullptr;
};

} // namespace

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
