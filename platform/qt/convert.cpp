// Conversions between the model's values and Qt's.
#include "platform/qt/convert.h"

#include "platform/qt/units.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>

namespace platform::qt {

// Translates values between the forms model and Qt: text and images in both directions, the rest
// from one side to the other. The functions keep no state of their own, but the screen resolution
// and the system colours are read from the running application, so the application object must
// exist first and a result is a snapshot of that moment. The enum switches end in a default, so an
// unlisted value gets a general answer instead of failing. The editor text pair builds on the
// UTF-8 pair and adds the line ends.
Units Units::forScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen attached, 96 dots per inch stands in, so that callers still get a usable
    // scale.
    return Units(screen != nullptr ? screen->logicalDotsPerInch() : 96.0);
}

QString toQString(const std::string& utf8) {
    // The length is passed along, so a zero byte inside the text does not cut it short. Malformed
    // UTF-8 becomes replacement characters and does not survive the way back.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string toUtf8(const QString& text) {
    // The byte array needs a name here: constData() points into it and is valid only while it
    // lives.
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QColor toQColor(forms::Color color) {
    if (!color.isSystem()) return QColor(color.red(), color.green(), color.blue());
    const QPalette palette = QApplication::palette();
    using forms::SystemColor;
    // System colours follow the desktop's palette at the time of the call, so a colour kept by a
    // caller does not change with the theme until it is converted again.
    switch (color.systemColor()) {
    case SystemColor::WindowBackground:
        return palette.color(QPalette::Base);
    case SystemColor::WindowText:
    case SystemColor::MenuText:
        return palette.color(QPalette::Text);
    case SystemColor::ButtonText:
        return palette.color(QPalette::ButtonText);
    case SystemColor::Highlight:
        return palette.color(QPalette::Highlight);
    case SystemColor::HighlightText:
        return palette.color(QPalette::HighlightedText);
    case SystemColor::GrayText:
        // Grey text has no palette role of its own; it is the ordinary text role in the disabled
        // group.
        return palette.color(QPalette::Disabled, QPalette::Text);
    case SystemColor::ButtonShadow:
        return palette.color(QPalette::Mid);
    case SystemColor::ButtonHighlight:
        return palette.color(QPalette::Light);
    case SystemColor::ApplicationWorkspace:
        return palette.color(QPalette::Dark);
    case SystemColor::InfoBackground:
        return palette.color(QPalette::ToolTipBase);
    case SystemColor::InfoText:
        return palette.color(QPalette::ToolTipText);
    case SystemColor::TitleBarText:
    case SystemColor::InactiveCaptionText:
        return palette.color(QPalette::WindowText);
    case SystemColor::ActiveTitle:
    case SystemColor::InactiveTitle:
        return palette.color(QPalette::Highlight);
    default:
        // System colours not listed above share the button face colour.
        return palette.color(QPalette::Button);
    }
}

QColor toQColor(Rgb color) {
    return QColor(color.red, color.green, color.blue);
}

QFont toQFont(const forms::Font& font) {
    QFont f(toQString(font.name));
    // Names of fonts the desktop may lack fall back to its sans-serif family with the same metrics role.
    f.setStyleHint(QFont::SansSerif);
    // Qt refuses point sizes of zero or less, so a font without a size gets 8.25 points.
    f.setPointSizeF(font.sizePoints > 0 ? font.sizePoints : 8.25);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikethrough);
    return f;
}

Qt::CursorShape toCursorShape(forms::MousePointer pointer) {
    using forms::MousePointer;
    // Qt names the diagonals by their slash: BDiag is "/", the NESW pointer, and FDiag is "\", the
    // NWSE one. Swapping them would turn the arrows the wrong way.
    switch (pointer) {
    case MousePointer::Cross:
        return Qt::CrossCursor;
    case MousePointer::IBeam:
        return Qt::IBeamCursor;
    case MousePointer::SizeNESW:
        return Qt::SizeBDiagCursor;
    case MousePointer::SizeNS:
        return Qt::SizeVerCursor;
    case MousePointer::SizeNWSE:
        return Qt::SizeFDiagCursor;
    case MousePointer::SizeWE:
        return Qt::SizeHorCursor;
    case MousePointer::UpArrow:
        return Qt::UpArrowCursor;
    case MousePointer::Hourglass:
        return Qt::WaitCursor;
    case MousePointer::NoDrop:
        return Qt::ForbiddenCursor;
    case MousePointer::ArrowHourglass:
        return Qt::BusyCursor;
    case MousePointer::ArrowQuestion:
        return Qt::WhatsThisCursor;
    case MousePointer::SizeAll:
        return Qt::SizeAllCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// Collects the modifiers as bits, so Shift and Ctrl held together give both. Others, such as Meta
// or the keypad flag, are dropped.
int shiftState(Qt::KeyboardModifiers modifiers) {
    int state = forms::shift::None;
    if (modifiers.testFlag(Qt::ShiftModifier)) state |= forms::shift::Shift;
    if (modifiers.testFlag(Qt::ControlModifier)) state |= forms::shift::Ctrl;
    if (modifiers.testFlag(Qt::AltModifier)) state |= forms::shift::Alt;
    return state;
}

forms::MouseButton mouseButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return forms::MouseButton::Left;
    case Qt::RightButton:
        return forms::MouseButton::Right;
    case Qt::MiddleButton:
        return forms::MouseButton::Middle;
    default:
        return forms::MouseButton::None;
    }
}

// The model's value names one button, so the order of the tests decides: with left and right both
// held the answer is Left.
forms::MouseButton mouseButtons(Qt::MouseButtons buttons) {
    if (buttons.testFlag(Qt::LeftButton)) return forms::MouseButton::Left;
    if (buttons.testFlag(Qt::RightButton)) return forms::MouseButton::Right;
    if (buttons.testFlag(Qt::MiddleButton)) return forms::MouseButton::Middle;
    return forms::MouseButton::None;
}

QImage toQImage(const forms::Bitmap& bitmap) {
    if (bitmap.empty()) return {};
    QImage image(bitmap.width, bitmap.height, QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.height; ++y) {
        // The row address is asked for on each line, since the image decides where its rows start
        // in memory.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.width; ++x)
            line[x] = bitmap.pixel(x, y);
    }
    return image;
}

forms::Bitmap toBitmap(const QImage& image) {
    forms::Bitmap bitmap;
    if (image.isNull()) return bitmap;
    // The rows below are read as 32-bit QRgb values, which holds only in this format; an indexed
    // or 24-bit image must be converted first.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    bitmap.width = argb.width();
    bitmap.height = argb.height();
    // Pixels lie row by row without padding, at y * width + x. The factors are widened before
    // multiplying, so a large image does not overflow int.
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < bitmap.width; ++x)
            bitmap.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width) +
                          static_cast<std::size_t>(x)] = line[x];
    }
    return bitmap;
}

QString toEditorText(const std::string& text) {
    QString s = toQString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

std::string fromEditorText(const QString& text) {
    QString s = text;
    // Existing pairs are collapsed first, or the next step would turn "\r\n" into "\r\r\n". So
    // "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return toUtf8(s);
}

} // namespace platform::qt
