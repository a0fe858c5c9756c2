// Views of the text box, the combo box and the list box.
#include "platform/forms/combo_box.h"
#include "platform/forms/list_box.h"
#include "platform/forms/text_box.h"
#include "platform/qt/convert.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/views.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <functional>

namespace platform::qt {

using forms::Property;

namespace {

// Connects the text box, combo box and list box of the model with Qt's editors and lists. Input
// travels from a Qt signal to one of the model's user methods, and changes in the model come back
// through apply, which updates the widget. Signals raised while the view itself is writing to the
// widget are dropped by the syncing test, or the two sides would answer each other. A call into
// the model may destroy the view, so the code that goes on afterwards checks a guard first.
Qt::Alignment toQtAlignment(forms::Alignment alignment) {
    switch (alignment) {
    case forms::Alignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case forms::Alignment::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Dark enough on the face colour to be read at a glance (a contrast of about 5 to 1), light enough to
// tell a computed figure from a typed one.
const QColor kDisabledText(96, 96, 96);

// Once makeWidget has run, exactly one of line_ and edit_ is set, and the other methods choose
// their branch by which one it is.
class TextBoxView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    forms::TextBox& box() const { return static_cast<forms::TextBox&>(control()); }

    QWidget* makeWidget(QWidget* parent) override {
        multiLine_ = box().multiLine();
        if (multiLine_) {
            edit_ = new QPlainTextEdit(parent);
            // Tab and Shift+Tab move the focus, as in every box of a form; a note holds no tab characters.
            edit_->setTabChangesFocus(true);
            QObject::connect(edit_, &QPlainTextEdit::textChanged, this, [this] {
                // QPlainTextEdit reports every change of text, also one made by setPlainText in
                // apply, so this test is what tells typing from an update.
                if (syncing() || detached()) return;
                // Held until userType returns: an OK-only message raised by the model meanwhile
                // waits, and the editor keeps the focus.
                const SettlingInput settling;
                box().userType(fromEditorText(edit_->toPlainText()));
            });
            QObject::connect(edit_, &QPlainTextEdit::cursorPositionChanged, this,
                             [this] { reportSelection(); });
            return edit_;
        }
        line_ = new QLineEdit(parent);
        // textEdited is raised for the user's edits and not for setText, unlike the signal used
        // for the multi-line editor.
        QObject::connect(line_, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (syncing() || detached()) return;
            const SettlingInput settling;
            box().userType(toUtf8(text));
        });
        // Both signals are needed: moving the caret with nothing selected changes no selection,
        // yet the model must learn the new position.
        QObject::connect(line_, &QLineEdit::selectionChanged, this, [this] { reportSelection(); });
        QObject::connect(line_, &QLineEdit::cursorPositionChanged, this, [this] { reportSelection(); });
        return line_;
    }

    // A box that takes no input shows what the program worked out (a total, a sum, a dose): it is greyed
    // so that nobody tries to type into it, yet its figure stays readable, dark grey on the face colour as
    // the desktop draws a disabled box, not the faint grey the style gives disabled text.
    void applyColors() override {
        ControlView::applyColors();
        QWidget* w = widget();
        if (w == nullptr) return;
        QPalette palette = w->palette();
        // Just the disabled colours are replaced, after the base class has set the others, so an
        // enabled box keeps the colours it was given.
        palette.setColor(QPalette::Disabled, QPalette::Base, QApplication::palette().color(QPalette::Window));
        palette.setColor(QPalette::Disabled, QPalette::Text, kDisabledText);
        w->setPalette(palette);
    }

    void reportSelection() {
        if (syncing() || detached()) return;
        if (line_ != nullptr) {
            // selectionStart is -1 when nothing is selected, so the caret's position is used then.
            // In "abcdef" with "cd" selected the model gets start 2 and length 2; with the caret
            // after "d" it gets 4 and 0.
            const int start = line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
            box().userSelect(start, static_cast<int>(line_->selectedText().size()));
        } else if (edit_ != nullptr) {
            const QTextCursor cursor = edit_->textCursor();
            box().userSelect(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart());
        }
    }

    void apply(Property property) override {
        if (widget() == nullptr) return;
        forms::TextBox& b = box();
        switch (property) {
        case Property::Caption:
            if (line_ != nullptr) {
                const QString text = toQString(b.text());
                // Setting a text moves the caret to the end and clears the undo history. An
                // unchanged text is therefore left alone, so that typing in the middle is not
                // disturbed when the model echoes it.
                if (line_->text() != text) line_->setText(text);
            } else if (edit_ != nullptr) {
                const QString text = toEditorText(b.text());
                // The comparison uses the editor's form of the text, the same form it would be set
                // in.
                if (edit_->toPlainText() != text) edit_->setPlainText(text);
            }
            break;
        case Property::Selection:
            if (line_ != nullptr) {
                line_->setSelection(b.selStart(), b.selLength());
                // With an empty selection there is just a caret to place, and that is done
                // explicitly.
                if (b.selLength() == 0) line_->setCursorPosition(b.selStart());
            } else if (edit_ != nullptr) {
                QTextCursor cursor = edit_->textCursor();
                cursor.setPosition(b.selStart());
                // The first setPosition moves caret and anchor together, and this one moves the
                // caret alone. Start 3 and length 4 leave the anchor at 3 and the caret at 7.
                cursor.setPosition(b.selStart() + b.selLength(), QTextCursor::KeepAnchor);
                edit_->setTextCursor(cursor);
            }
            break;
        case Property::Locked:
            if (line_ != nullptr) line_->setReadOnly(b.locked());
            if (edit_ != nullptr) edit_->setReadOnly(b.locked());
            break;
        case Property::Appearance:
            // One line or several is a design property: the widget kind is chosen when it is made.
            if (line_ != nullptr) {
                // A maximum of 0 or less means the box sets no limit of its own; 32767 is
                // QLineEdit's default.
                line_->setMaxLength(b.maxLength() > 0 ? b.maxLength() : 32767);
                line_->setAlignment(toQtAlignment(b.alignment()));
                line_->setFrame(b.borderStyle() != forms::BorderStyle::None);
                // Any password character other than 0 turns masking on, but the mask shown is the
                // one Qt's style chooses.
                line_->setEchoMode(b.passwordChar() != 0 ? QLineEdit::Password : QLineEdit::Normal);
            } else if (edit_ != nullptr) {
                const forms::ScrollBars bars = b.scrollBars();
                const bool vertical = bars == forms::ScrollBars::Vertical || bars == forms::ScrollBars::Both;
                const bool horizontal =
                    bars == forms::ScrollBars::Horizontal || bars == forms::ScrollBars::Both;
                edit_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
                edit_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                               : Qt::ScrollBarAlwaysOff);
                // Lines are wrapped at the editor's width unless there is a horizontal bar to
                // reach their ends with.
                edit_->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
                edit_->setFrameShape(b.borderStyle() == forms::BorderStyle::None ? QFrame::NoFrame
                                                                                 : QFrame::StyledPanel);
            }
            break;
        default:
            break;
        }
    }

private:
    bool multiLine_ = false;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* edit_ = nullptr;
};

// A combo box that says when its list is about to open, and whether a choice came from the list.
class DropDownComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> beforePopup;
    bool listOpen() const { return listOpen_; }

    void showPopup() override {
        // beforePopup runs the program's code, which may destroy this box. The guard then reads
        // null, and no member may be touched.
        const QPointer<QComboBox> guard(this);
        if (beforePopup) beforePopup();
        if (!guard) return;
        // Set before the list opens, so that a choice made in it is already recognised as coming
        // from the list.
        listOpen_ = true;
        QComboBox::showPopup();
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        // The choice that closed the list is reported after this returns: it still counts as the list's.
        QTimer::singleShot(0, this, [this] { listOpen_ = false; });
    }

private:
    bool listOpen_ = false;
};

class ComboBoxView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    forms::ComboBox& combo() const { return static_cast<forms::ComboBox&>(control()); }

    QWidget* makeWidget(QWidget* parent) override {
        auto* box = new DropDownComboBox(parent);
        box_ = box;
        // Without this, pressing Enter in an editable box could add the typed text to Qt's list,
        // which would then no longer match the model's.
        box_->setInsertPolicy(QComboBox::NoInsert);
        box_->setMaxVisibleItems(16);
        // Lets the model hear of the opening first, so it can still fill or change the list before
        // it is shown.
        box->beforePopup = [this] {
            if (!syncing() && !detached()) combo().userDropDown();
        };
        QObject::connect(box_, &QComboBox::activated, this, [this, box](int index) {
            if (syncing() || detached()) return;
            // Both userDropDown and userPick may lead to this view being destroyed, so the guard
            // is tested after each before anything more is done.
            const QPointer<QObject> guard(this);
            // A choice made with the keys or the wheel opens no list: the model hears of it all the same,
            // before the choice lands.
            if (!box->listOpen()) combo().userDropDown();
            if (!alive(guard)) return;
            combo().userPick(index);
            if (alive(guard)) controlChanged(control(), Property::ListIndex); // show what the model kept
        });
        applyEditable();
        return box_;
    }

    void applyEditable() {
        const bool editable = combo().isEditable();
        // Returning when nothing changes also keeps the line edit from being connected twice,
        // which would report each keystroke twice.
        if (box_->isEditable() == editable) return;
        box_->setEditable(editable);
        if (editable) {
            // Qt makes a new line edit each time the box becomes editable, so the focus widget and
            // the signal have to be set up again for it.
            setFocusWidget(box_->lineEdit());
            QObject::connect(box_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
                if (syncing() || detached()) return;
                const SettlingInput settling;
                combo().userType(toUtf8(text));
            });
        }
    }

    void apply(Property property) override {
        if (box_ == nullptr) return;
        forms::ComboBox& c = combo();
        switch (property) {
        case Property::Items: {
            // Clearing and refilling makes Qt choose a current entry by itself, so showSelection
            // afterwards puts back the model's.
            box_->clear();
            for (int i = 0; i < c.listCount(); ++i)
                box_->addItem(toQString(c.list(i)));
            showSelection();
            break;
        }
        case Property::ListIndex:
        case Property::Caption:
            showSelection();
            break;
        case Property::Appearance:
            applyEditable();
            showSelection();
            break;
        default:
            break;
        }
    }

    void showSelection() {
        forms::ComboBox& c = combo();
        // The index goes first because setting it also replaces the text of an editable box. The
        // model's own text, which need not be in the list, is then written over it.
        if (box_->currentIndex() != c.listIndex()) box_->setCurrentIndex(c.listIndex());
        if (box_->isEditable()) {
            const QString text = toQString(c.text());
            // The text is written only when it differs, as setting it again would move the caret
            // while the user types.
            if (box_->currentText() != text) box_->setEditText(text);
        }
    }

private:
    QComboBox* box_ = nullptr;
};

class ListBoxView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    forms::ListBox& list() const { return static_cast<forms::ListBox&>(control()); }

    QWidget* makeWidget(QWidget* parent) override {
        list_ = new QListWidget(parent);
        QObject::connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
            // The signal is also raised when the program sets the row or clears the list; a row of
            // -1 means that no entry is current and is no choice of the user's.
            if (syncing() || detached() || row < 0) return;
            const QPointer<QObject> guard(this);
            list().userPick(row);
            // The model may have refused or changed the choice, so the row it kept is shown again,
            // provided the view still exists.
            if (alive(guard)) controlChanged(control(), Property::ListIndex);
        });
        QObject::connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
            if (!detached()) list().userDoubleClick();
        });
        return list_;
    }

    void apply(Property property) override {
        if (list_ == nullptr) return;
        forms::ListBox& l = list();
        if (property == Property::Items) {
            list_->clear();
            for (int i = 0; i < l.listCount(); ++i)
                list_->addItem(toQString(l.list(i)));
            // The row is set after the entries are back, since clearing the list has lost it.
            list_->setCurrentRow(l.listIndex());
        } else if (property == Property::ListIndex) {
            list_->setCurrentRow(l.listIndex());
        }
    }

private:
    QListWidget* list_ = nullptr;
};

} // namespace

// As with the two factories below, the caller owns the view; its widget is made later by
// makeWidget.
std::unique_ptr<ControlView> makeTextBoxView(forms::Control& control, FormWindow& window) {
    return std::make_unique<TextBoxView>(control, window);
}

std::unique_ptr<ControlView> makeComboBoxView(forms::Control& control, FormWindow& window) {
    return std::make_unique<ComboBoxView>(control, window);
}

std::unique_ptr<ControlView> makeListBoxView(forms::Control& control, FormWindow& window) {
    return std::make_unique<ListBoxView>(control, window);
}

} // namespace platform::qt
