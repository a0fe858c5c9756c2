// The page preview of a print-document control: every page of the document one below the other on a
// grey desk, scaled to the preview's width; the page in the middle of the view is the current page.
#include "platform/printdoc/print_document.h"
#include "platform/qt/control_view.h"
#include "platform/qt/printdoc_paint.h"
#include "platform/qt/views.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace platform::qt {

namespace {

// Shows the pages of a print document in a scroll area and tells the document which page the user
// is looking at. An Appearance change hands the document to the page widget, which fixes its own
// size from the page count and the scale, and the scroll area moves that widget. A resize feeds
// the new viewport width into the scale. Scrolling and resizing end in the same step, which turns
// the scroll position into a page number for the document.
constexpr int kGap = 12; // pixels around and between pages

class PagesWidget : public QWidget {
public:
    explicit PagesWidget(QWidget* parent) : QWidget(parent) {}

    void setDocument(const printdoc::Document* document) {
        document_ = document;
        relayout();
    }
    // Fits the pages to the width of the view.
    void fitWidth(int viewWidth) {
        viewWidth_ = viewWidth;
        relayout();
    }
    // The page (from 1) whose area holds the height y of this widget.
    int pageAt(int y) const {
        if (document_ == nullptr || document_->pageCount() == 0) return 1;
        // Each page takes its height plus one gap, and the half gap puts the border between two
        // pages in the middle of the space between them. With pages 488 pixels high, page 1 ends
        // at 500 and page 2 starts at 512: a y of 505 gives page 1, 506 gives page 2.
        const int page = static_cast<int>((y - kGap / 2) / std::max(1.0, pageHeightPx() + kGap)) + 1;
        return std::clamp(page, 1, document_->pageCount());
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(128, 128, 128));
        if (document_ == nullptr || !document_->ended()) return;
        const double w = pageWidthPx();
        const double h = pageHeightPx();
        for (int i = 0; i < document_->pageCount(); ++i) {
            const QRectF pageRect((width() - w) / 2, kGap + i * (h + kGap), w, h);
            // Only pages touched by the exposed area are drawn, so scrolling a long document does
            // not repaint all of it.
            if (!pageRect.intersects(event->rect())) continue;
            painter.fillRect(pageRect.translated(3, 3), QColor(80, 80, 80));
            painter.fillRect(pageRect, Qt::white);
            painter.save();
            painter.setClipRect(pageRect);
            // The clip and the offset are in pixels, so both must be set before the scale; after
            // it the painter counts in twips, as paintPage expects. The restore below brings
            // pixels back for the next page.
            painter.translate(pageRect.topLeft());
            painter.scale(scale(), scale());
            paintPage(painter, *document_, i);
            painter.restore();
        }
    }

private:
    double scale() const {
        if (document_ == nullptr) return 0.05;
        // Pixels per twip, with one gap left free on each side. A view 400 pixels wide and a page
        // of 12240 twips give 376 / 12240, about 0.031. The lower bound keeps the scale positive
        // when the view is narrower than the two gaps.
        return std::max(0.02, (viewWidth_ - 2.0 * kGap) / document_->pageWidth());
    }
    double pageWidthPx() const { return document_ == nullptr ? 0 : document_->pageWidth() * scale(); }
    double pageHeightPx() const { return document_ == nullptr ? 0 : document_->pageHeight() * scale(); }
    void relayout() {
        // A document that has not ended counts as having no pages, matching paintEvent, which then
        // draws only the desk.
        const int pages = document_ != nullptr && document_->ended() ? document_->pageCount() : 0;
        const int height = static_cast<int>(std::ceil(kGap + pages * (pageHeightPx() + kGap)));
        setFixedSize(std::max(1, viewWidth_), std::max(1, height));
        update();
    }

    // Borrowed: this widget never deletes the document.
    const printdoc::Document* document_ = nullptr;
    int viewWidth_ = 400;
};

class Preview : public QScrollArea {
public:
    explicit Preview(QWidget* parent) : QScrollArea(parent), pages_(new PagesWidget(this)) {
        setWidget(pages_);
        setWidgetResizable(false);
        setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setBackgroundRole(QPalette::Dark);
    }
    PagesWidget* pages() const { return pages_; }
    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        // The new width changes the page heights, so another page can reach the middle without the
        // scroll bar moving. The callback therefore runs after the refit.
        pages_->fitWidth(viewport()->width());
        if (onResize) onResize();
    }

private:
    PagesWidget* pages_;
};

class PrintDocumentView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    printdoc::PrintDocument& document() const { return static_cast<printdoc::PrintDocument&>(control()); }

    QWidget* makeWidget(QWidget* parent) override {
        preview_ = new Preview(parent);
        preview_->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(preview_->verticalScrollBar(), &QScrollBar::valueChanged, this,
                         [this] { scrolled(); });
        preview_->onResize = [this] { scrolled(); };
        return preview_;
    }

    void applyColors() override {} // the desk and the paper have their own colours

    void apply(forms::Property property) override {
        if (preview_ == nullptr || property != forms::Property::Appearance) return;
        preview_->pages()->setDocument(&document());
        preview_->verticalScrollBar()->setValue(0);
    }

private:
    void scrolled() {
        if (preview_ == nullptr || detached()) return;
        // The scroll value is the part of the page widget hidden above the view, so adding half
        // the view's height gives a y in that widget: value 300 in a view 400 high asks for the
        // page at 500.
        const int middle = preview_->verticalScrollBar()->value() + preview_->viewport()->height() / 2;
        document().userShowPage(preview_->pages()->pageAt(middle));
    }

    Preview* preview_ = nullptr;
};

} // namespace

std::unique_ptr<ControlView> makePrintDocumentView(forms::Control& control, FormWindow& window) {
    return std::make_unique<PrintDocumentView>(control, window);
}

} // namespace platform::qt
