// Views of the tab strip, the up-down arrows, the scroll bar, the timer and menu entries.
#include "platform/forms/menu_item.h"
#include "platform/forms/tab_strip.h"
#include "platform/forms/value_controls.h"
#include "platform/qt/convert.h"
#include "platform/qt/form_window.h"
#include "platform/qt/views.h"

#include <QFrame>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace platform::qt {

using forms::Property;

namespace {

// Tab heads over a panel; one page per tab over the panel, only the current one shown.
class TabStripWidget : public QWidget {
public:
    // The bar, the panel and the pages added later are all children of this widget, so Qt deletes
    // them with it and the raw pointers need no cleanup.
    explicit TabStripWidget(QWidget* parent)
        : QWidget(parent), bar_(new QTabBar(this)), panel_(new QFrame(this)) {
        bar_->setDrawBase(false);
        bar_->setExpanding(false);
        panel_->setFrameShape(QFrame::StyledPanel);
        panel_->setAutoFillBackground(true);
    }
    QTabBar* bar() const { return bar_; }
    int headHeight() const { return headHeight_; }
    // A new head height moves the panel and pages without any resize event, so the layout is
    // redone here.
    void setHeadHeight(int px) {
        headHeight_ = px;
        layoutParts();
    }
    // Gives null for a negative index or one past the last page; childArea relies on that for its
    // fallback.
    QWidget* page(int index) {
        return index >= 0 && index < static_cast<int>(pages_.size()) ? pages_[static_cast<std::size_t>(index)]
                                                                     : nullptr;
    }
    // Pages are matched to tabs by index and grow or shrink at the end: going from 3 tabs to 2
    // drops page 2, whichever tab the model removed. Visibility of new pages is settled by
    // showPage, not here.
    void setPageCount(int count) {
        while (static_cast<int>(pages_.size()) < count) {
            auto* page = new QWidget(this);
            // An unfilled page lets the panel beneath show through as its background.
            page->setAutoFillBackground(false);
            pages_.push_back(page);
        }
        while (static_cast<int>(pages_.size()) > count) {
            // Controls still on a removed tab stay with the strip, hidden.
            QWidget* page = pages_.back();
            // Hiding has to come before the pop, since showPage reaches only the pages still in
            // the vector.
            page->hide();
            pages_.pop_back();
        }
        layoutParts();
    }
    // An index that matches no page, such as -1, hides them all.
    void showPage(int index) {
        for (std::size_t i = 0; i < pages_.size(); ++i)
            pages_[i]->setVisible(static_cast<int>(i) == index);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        layoutParts();
    }

private:
    // The pages and the panel share one rectangle below the heads, so stacking order matters: the
    // panel goes to the bottom and the pages above it. With a height of 200 and heads of 20 they
    // start at y 20 and are 180 high; at a height of 15 the clamp gives 0 instead of -5.
    void layoutParts() {
        bar_->setGeometry(0, 0, width(), headHeight_);
        panel_->setGeometry(0, headHeight_, width(), std::max(0, height() - headHeight_));
        panel_->lower();
        for (QWidget* page : pages_) {
            page->setGeometry(0, headHeight_, width(), std::max(0, height() - headHeight_));
            page->raise();
        }
    }

    QTabBar* bar_;
    QFrame* panel_;
    std::vector<QWidget*> pages_;
    // In pixels; holds until ensurePages sets the height from the model.
    int headHeight_ = 20;
};

// Keeps the bar and the pages in step with the tab strip model. The model decides which tab is
// current: a click is passed to it first, and the display then follows its answer.
class TabStripView : public ControlView {
public:
    using ControlView::ControlView;

    // Gives the parent widget for controls on a page. A negative page means the strip itself, as
    // does a page beyond the tab count. Pages are brought up to date first, so a child can be
    // placed before Items has been applied.
    QWidget* childArea(int page) override {
        if (strip_ == nullptr) return nullptr;
        if (page < 0) return strip_;
        ensurePages();
        return strip_->page(page) != nullptr ? strip_->page(page) : strip_;
    }
    // The page's origin in strip coordinates, matching where layoutParts puts the pages.
    QPoint childOffset(int page) const override {
        return strip_ != nullptr && page >= 0 ? QPoint(0, strip_->headHeight()) : QPoint();
    }

protected:
    // The cast is unchecked; it holds because makeControlView picks this view only for the
    // TabStrip kind.
    forms::TabStrip& tabs() const { return static_cast<forms::TabStrip&>(control()); }

    QWidget* makeWidget(QWidget* parent) override {
        strip_ = new TabStripWidget(parent);
        // currentChanged also fires when code moves the bar, as showCurrent does, so such calls
        // are dropped while syncing. Index -1 means the bar has no current tab.
        QObject::connect(strip_->bar(), &QTabBar::currentChanged, this, [this](int index) {
            if (syncing() || detached() || index < 0) return;
            // Picking a tab can run handlers that destroy this view, so the guard is tested before
            // control() is touched again.
            const QPointer<QObject> guard(this);
            tabs().userPickTab(index);
            if (alive(guard)) controlChanged(control(), Property::Value); // a handler may turn the tab back
        });
        ensurePages();
        return strip_;
    }

    // Can be called repeatedly: only missing or surplus pages are touched. The head height comes
    // in twips, so 300 becomes 20 pixels at 96 dpi.
    void ensurePages() {
        if (strip_ == nullptr) return;
        const int count = tabs().tabCount();
        strip_->setPageCount(count);
        strip_->setHeadHeight(window().units().px(tabs().tabHeight()));
    }

    void apply(Property property) override {
        if (strip_ == nullptr) return;
        forms::TabStrip& t = tabs();
        if (property == Property::Items) {
            ensurePages();
            QTabBar* bar = strip_->bar();
            while (bar->count() < t.tabCount())
                bar->addTab(QString());
            while (bar->count() > t.tabCount())
                bar->removeTab(bar->count() - 1);
            // Tabs are added blank and removed at the end, so every caption and state is written
            // again by index.
            for (int i = 0; i < t.tabCount(); ++i) {
                bar->setTabText(i, toQString(t.tabCaption(i)));
                bar->setTabVisible(i, t.tabVisible(i));
                bar->setTabEnabled(i, t.tabEnabled(i));
            }
            // Comes last because adding, removing or hiding tabs can make the bar choose another
            // current tab by itself.
            showCurrent();
        } else if (property == Property::Value) {
            showCurrent();
        }
    }

    void showCurrent() {
        const int tab = tabs().tab();
        strip_->bar()->setCurrentIndex(tab);
        strip_->showPage(tab);
    }

private:
    TabStripWidget* strip_ = nullptr;
};

class UpDownView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    forms::UpDown& updown() const { return static_cast<forms::UpDown&>(control()); }

    QWidget* makeWidget(QWidget* parent) override {
        auto* box = new QWidget(parent);
        // The direction is provisional; apply sets it from the model's orientation.
        layout_ = new QBoxLayout(QBoxLayout::TopToBottom, box);
        layout_->setContentsMargins(0, 0, 0, 0);
        layout_->setSpacing(0);
        up_ = new QToolButton(box);
        down_ = new QToolButton(box);
        for (QToolButton* b : {up_, down_}) {
            // A held button repeats its clicked signal, so each repeat is one more step in the
            // model.
            b->setAutoRepeat(true);
            // Clicking an arrow leaves the keyboard focus where it was.
            b->setFocusPolicy(Qt::NoFocus);
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            layout_->addWidget(b);
        }
        QObject::connect(up_, &QToolButton::clicked, this, [this] {
            if (!detached()) updown().userUp();
        });
        QObject::connect(down_, &QToolButton::clicked, this, [this] {
            if (!detached()) updown().userDown();
        });
        return box;
    }

    void apply(Property property) override {
        if (layout_ == nullptr || property != Property::Appearance) return;
        const bool vertical = updown().orientation() == forms::Orientation::Vertical;
        // up_ was added first, so RightToLeft puts it on the right, where it gets the right arrow;
        // vertically it is on top.
        layout_->setDirection(vertical ? QBoxLayout::TopToBottom : QBoxLayout::RightToLeft);
        up_->setArrowType(vertical ? Qt::UpArrow : Qt::RightArrow);
        down_->setArrowType(vertical ? Qt::DownArrow : Qt::LeftArrow);
    }

private:
    QBoxLayout* layout_ = nullptr;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
};

class ScrollBarView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    forms::ScrollBar& bar() const { return static_cast<forms::ScrollBar&>(control()); }

    QWidget* makeWidget(QWidget* parent) override {
        bar_ = new QScrollBar(parent);
        // While the thumb is dragged the model is told so by the second argument, which lets it
        // tell interim positions from a final one.
        QObject::connect(bar_, &QScrollBar::valueChanged, this, [this](int value) {
            if (syncing() || detached()) return;
            bar().userScrollTo(value, bar_->isSliderDown());
        });
        // Releasing the thumb need not change the value, so valueChanged may stay silent; this
        // reports the final position with the drag flag off.
        QObject::connect(bar_, &QScrollBar::sliderReleased, this, [this] {
            if (!syncing() && !detached()) bar().userScrollTo(bar_->value(), false);
        });
        return bar_;
    }

    void apply(Property property) override {
        if (bar_ == nullptr) return;
        forms::ScrollBar& b = bar();
        if (property == Property::Appearance)
            bar_->setOrientation(b.orientation() == forms::Orientation::Horizontal ? Qt::Horizontal
                                                                                   : Qt::Vertical);
        if (property == Property::Value) {
            // QScrollBar needs its minimum below its maximum, so reversed bounds are swapped and
            // the appearance flipped: min 10 and max 0 become the range 0 to 10 with 10 at the
            // left or top.
            bar_->setInvertedAppearance(b.min() > b.max());
            bar_->setRange(std::min(b.min(), b.max()), std::max(b.min(), b.max()));
            bar_->setSingleStep(b.smallChange());
            bar_->setPageStep(b.largeChange());
            // Set after the range, because QScrollBar clamps to the current one: moving from 0-10
            // to 0-100, a value of 50 set first would end as 10.
            bar_->setValue(b.value());
        }
    }

private:
    QScrollBar* bar_ = nullptr;
};

// A timer has no widget: a QTimer ticks the model while the timer is enabled with an interval.
class TimerView : public ControlView {
public:
    // The timer is a member, so it stops with the view. The parameter hides the control()
    // accessor, hence this->.
    TimerView(forms::Control& control, FormWindow& window) : ControlView(control, window) {
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            if (!detached()) static_cast<forms::Timer&>(this->control()).tick();
        });
    }

protected:
    QWidget* makeWidget(QWidget*) override { return nullptr; }

    void apply(Property property) override {
        if (property != Property::Value && property != Property::Enabled) return;
        auto& t = static_cast<forms::Timer&>(control());
        // An interval of 0 counts as off; a QTimer started with 0 would fire on every pass of the
        // event loop.
        if (t.enabled() && t.interval() > 0) {
            // Starting a running timer begins a full interval again: an update 400 ms into a 1000
            // ms wait puts the next tick 1000 ms after the update.
            timer_.start(t.interval());
        } else {
            timer_.stop();
        }
    }

private:
    QTimer timer_;
};

// Has no widget of its own: changes to structure schedule a menu rebuild in the window, lesser
// ones update the existing entry.
class MenuItemView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    QWidget* makeWidget(QWidget*) override { return nullptr; }

    void apply(Property property) override {
        auto& item = static_cast<forms::MenuItem&>(control());
        switch (property) {
        case Property::Container:
            window().scheduleMenuRebuild();
            break;
        case Property::Caption:
            // A caption change can turn an entry into a separator or back, which needs a rebuild.
            // The comparison must precede the assignment below.
            if (item.isSeparator() != wasSeparator_) window().scheduleMenuRebuild();
            wasSeparator_ = item.isSeparator();
            window().updateMenuEntry(item);
            break;
        case Property::Visible:
        case Property::Enabled:
        case Property::Value:
            window().updateMenuEntry(item);
            break;
        case Property::Appearance:
            window().scheduleMenuRebuild();
            break;
        default:
            break;
        }
    }

private:
    // Starting at false makes the first caption of a separator count as a change.
    bool wasSeparator_ = false;
};

} // namespace

// The view classes are local to this file, so these functions are the way to create them.
std::unique_ptr<ControlView> makeTabStripView(forms::Control& control, FormWindow& window) {
    return std::make_unique<TabStripView>(control, window);
}

std::unique_ptr<ControlView> makeUpDownView(forms::Control& control, FormWindow& window) {
    return std::make_unique<UpDownView>(control, window);
}

std::unique_ptr<ControlView> makeScrollBarView(forms::Control& control, FormWindow& window) {
    return std::make_unique<ScrollBarView>(control, window);
}

std::unique_ptr<ControlView> makeTimerView(forms::Control& control, FormWindow& window) {
    return std::make_unique<TimerView>(control, window);
}

std::unique_ptr<ControlView> makeMenuItemView(forms::Control& control, FormWindow& window) {
    return std::make_unique<MenuItemView>(control, window);
}

} // namespace platform::qt
