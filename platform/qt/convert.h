// Turning the model's colours, fonts, pointers and texts into Qt's, and Qt's keys and mouse buttons
// into the model's key codes and shift states.
#pragma once

#include "platform/forms/bitmap.h"
#include "platform/forms/control.h"
#include "platform/forms/types.h"
#include "platform/grid/cell_type.h"
#include "platform/qt/key_codes.h"

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QImage>
#include <QString>

#include <string>

class QKeyEvent;
class QMouseEvent;

namespace platform::qt {

QString toQString(const std::string& utf8);
std::string toUtf8(const QString& text);

QColor toQColor(forms::Color color);
QColor toQColor(Rgb color);
QFont toQFont(const forms::Font& font);
Qt::CursorShape toCursorShape(forms::MousePointer pointer);

int shiftState(Qt::KeyboardModifiers modifiers);
forms::MouseButton mouseButton(Qt::MouseButton button);
forms::MouseButton mouseButtons(Qt::MouseButtons buttons); // the first pressed one

QImage toQImage(const forms::Bitmap& bitmap);
forms::Bitmap toBitmap(const QImage& image);

// Multi-line text boxes keep "\r\n" line ends; Qt's editors use "\n".
QString toEditorText(const std::string& text);
std::string fromEditorText(const QString& text);

} // namespace platform::qt
