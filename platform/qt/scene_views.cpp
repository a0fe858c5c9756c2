// Views of a scene canvas and of the items it holds: the canvas is one widget painted by the scene
// painter, which also answers the tips of its items; an item has no widget of its own and only asks the
// canvas to repaint when it changes.
#include "platform/diagram/scene.h"
#include "platform/forms/containers.h"
#include "platform/qt/convert.h"
#include "platform/qt/drawn_controls.h"
#include "platform/qt/form_window.h"
#include "platform/qt/scene_painter.h"
#include "platform/qt/views.h"

#include <QEvent>
#include <QFrame>
#include <QHelpEvent>
#include <QPointer>
#include <QToolTip>

namespace platform::qt {

using forms::Property;

namespace {

// Shows a scene canvas as a single widget and keeps it in step with the model. SceneArea paints
// straight from the canvas and finds the item under the mouse for tips, while SceneCanvasView owns
// the link between that widget and the model. SceneItemView makes no widget: it remembers the
// canvas's widget, adjusts the item's size where needed and asks for a repaint. The two predicates
// tell which controls belong to a scene, and the two factories make their views.
class SceneArea : public QFrame {
public:
    SceneArea(QWidget* parent, const forms::PictureBox& canvas, double dpi)
        : QFrame(parent), canvas_(&canvas), dpi_(dpi) {
        // paintScene fills the canvas's whole area itself, so Qt need not erase the widget first,
        // which would only add flicker.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // Called when the view goes while the widget may live on. From then on painting and tips leave
    // the model alone.
    void forget() { canvas_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (canvas_ != nullptr) {
            QPainter painter(this);
            paintScene(painter, *canvas_, dpi_);
        }
        QFrame::paintEvent(event); // the border, over the scene's edge
    }

    bool event(QEvent* event) override {
        if (event->type() == QEvent::ToolTip && canvas_ != nullptr) {
            auto* help = static_cast<QHelpEvent*>(event);
            const Units units(dpi_);
            // The mouse position comes in pixels and is turned into twips, the unit in which the
            // items are placed.
            const forms::Control* item =
                diagram::tipItemAt(*canvas_, units.twips(help->pos().x()), units.twips(help->pos().y()));
            if (item != nullptr) {
                const int left = units.px(item->left());
                const int top = units.px(item->top());
                // A level or upright line has no height or width, so each side is at least 1
                // pixel. With the margin of 2 all round, a side of 1 becomes 5, and the tip stays
                // up while the mouse is within that box.
                const QRect box(left, top, std::max(1, units.px(item->width())),
                                std::max(1, units.px(item->height())));
                QToolTip::showText(help->globalPos(), toQString(item->tipText()), this,
                                   box.adjusted(-2, -2, 2, 2));
            } else {
                QToolTip::hideText();
                event->ignore();
            }
            return true;
        }
        return QFrame::event(event);
    }

private:
    const forms::PictureBox* canvas_;
    double dpi_;
};

class SceneCanvasView : public ControlView {
public:
    using ControlView::ControlView;
    ~SceneCanvasView() override {
        // The widget may already have been destroyed by its parent; the QPointer is then null and
        // there is nothing to tell.
        if (area_ != nullptr) area_->forget();
    }

protected:
    forms::PictureBox& canvas() const { return static_cast<forms::PictureBox&>(control()); }
    bool clicksFromMouse() const override { return true; }

    QWidget* makeWidget(QWidget* parent) override {
        area_ = new SceneArea(parent, canvas(), window().units().dpi());
        return area_;
    }

    void applyColors() override {
        // No palette is set: the back colour is read from the canvas at the next paint.
        if (area_ != nullptr) area_->update();
    }

    void apply(Property property) override {
        if (area_ == nullptr) return;
        if (property == Property::Appearance) {
            area_->setFrameShape(canvas().borderStyle() == forms::BorderStyle::FixedSingle ? QFrame::Panel
                                                                                           : QFrame::NoFrame);
            area_->setFrameShadow(QFrame::Sunken);
        }
        // Any property may alter the scene, and the painter reads the canvas afresh, so a repaint
        // is enough for all of them.
        area_->update();
    }

private:
    QPointer<SceneArea> area_;
};

class SceneItemView : public ControlView {
public:
    using ControlView::ControlView;
    // The canvas must be drawn once more without the item, or its last picture would stay on
    // screen.
    ~SceneItemView() override { repaintCanvas(); }

    void controlChanged(forms::Control& changed, Property property) override {
        if (detached()) return;
        // These are the changes that can alter the natural size of a caption or picture. The fit
        // comes before the repaint so that the item is drawn at its new size.
        if (property == Property::Caption || property == Property::Font || property == Property::Appearance)
            fit(changed);
        repaintCanvas();
    }

protected:
    // An item has no widget: the canvas it sits on draws it.
    QWidget* makeWidget(QWidget* parent) override {
        // The parent is the canvas's widget. It is held by a QPointer, since it can be destroyed
        // before this view.
        canvas_ = parent;
        fit(control());
        repaintCanvas();
        return nullptr;
    }

private:
    // Auto-sized labels take their caption's size and unstretched images their picture's, as the
    // controls with windows of their own do.
    void fit(forms::Control& item) {
        const Units& units = window().units();
        QSize size;
        if (item.kind() == forms::ControlKind::Label) {
            auto& label = static_cast<forms::Label&>(item);
            // A wrapped label keeps the size it has, even when it is auto-sized.
            if (!label.autoSize() || label.wordWrap()) return;
            size = labelCaptionSize(label);
        } else if (item.kind() == forms::ControlKind::Image) {
            auto& image = static_cast<forms::Image&>(item);
            if (image.stretch() || image.picture().empty()) return;
            size = pictureSize(image.picture(), units.dpi()).toSize();
        } else {
            return;
        }
        // An empty size would make the item vanish, and a size that already matches in pixels is
        // left alone, so the model is not changed for nothing.
        if (size.isEmpty() ||
            (units.samePixels(item.width(), size.width()) && units.samePixels(item.height(), size.height())))
            return;
        if (item.kind() == forms::ControlKind::Label)
            static_cast<forms::Label&>(item).setMeasuredSize(units.twips(size.width()),
                                                             units.twips(size.height()));
        else
            item.move(item.left(), item.top(), units.twips(size.width()), units.twips(size.height()));
    }

    void repaintCanvas() {
        if (canvas_ != nullptr) canvas_->update();
    }

    QPointer<QWidget> canvas_;
};

// Looks at the direct container alone: a label in a frame that sits on a canvas is not an item of
// that canvas.
const forms::PictureBox* sceneCanvasOf(const forms::Control& control) {
    const forms::Control* holder = control.container();
    if (holder == nullptr || holder->kind() != forms::ControlKind::PictureBox) return nullptr;
    const auto* canvas = static_cast<const forms::PictureBox*>(holder);
    return canvas->drawsScene() ? canvas : nullptr;
}

} // namespace

bool isSceneCanvas(const forms::Control& control) {
    return control.kind() == forms::ControlKind::PictureBox &&
           static_cast<const forms::PictureBox&>(control).drawsScene();
}

// Other kinds of control are not scene items even when they sit on a scene canvas.
bool isSceneItem(const forms::Control& control) {
    using forms::ControlKind;
    const ControlKind kind = control.kind();
    return (kind == ControlKind::Image || kind == ControlKind::Line || kind == ControlKind::Shape ||
            kind == ControlKind::Label) &&
           sceneCanvasOf(control) != nullptr;
}

std::unique_ptr<ControlView> makeSceneCanvasView(forms::Control& control, FormWindow& window) {
    return std::make_unique<SceneCanvasView>(control, window);
}

std::unique_ptr<ControlView> makeSceneItemView(forms::Control& control, FormWindow& window) {
    return std::make_unique<SceneItemView>(control, window);
}

} // namespace platform::qt
