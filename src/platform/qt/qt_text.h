#pragma once
// Text between the forms and Qt: the forms hold UTF-8 std::strings, the
// widgets QStrings. qs and ss are inline and need no library but Qt Core, so
// code on Qt that does not link this backend (the help window's library)
// uses them too; the other conversions are the backend's (qt_text.cpp).
#include <QString>
#include <cstddef>
#include <string>
#include <utility>

class QLineEdit;

namespace tv::qt {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }

// Multi-line boxes keep CR LF in the model, as the program writes and reads
// it; the widgets use LF. A single-line text passes unchanged.
QString toWidget(const std::string& s, bool multiLine);
std::string fromWidget(const QString& q, bool multiLine);

// Caret positions: model characters <-> widget UTF-16 units.
int widgetPos(const std::string& text, std::size_t chars, bool multiLine);
std::size_t modelPos(const QString& text, int pos, bool multiLine);
// A one-line edit field's selection as model characters, start and end; the
// caret twice when nothing is selected.
std::pair<std::size_t, std::size_t> modelSelection(const QLineEdit& edit);

}  // namespace tv::qt
