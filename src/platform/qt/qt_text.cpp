/*
 * Converts text between the forms' UTF-8 strings and Qt's QStrings. Multi-line text also switches
 * line ends between CR LF in the model and LF in the widget. Caret positions are mapped by
 * converting the text before the caret and measuring the result in the other form. Single-line
 * text only changes encoding.
 */
#include "platform/qt/qt_text.h"

#include <QLineEdit>

#include "platform/forms/text.h"

namespace tv::qt {

// One pass over the bytes each way: QString::replace takes far longer on a
// text of many lines (a whole page log).
QString toWidget(const std::string& s, bool multiLine) {
    // Text with no CR needs no line-end work, so this path skips the copy loop.
    if (!multiLine || s.find('\r') == std::string::npos) return qs(s);
    std::string lf;
    lf.reserve(s.size());
    // For example, "a\r\nb\rc" becomes "a\nb\nc": a CR followed by LF is dropped, and a lone CR
    // becomes LF.
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\r') lf += s[i];
        else if (i + 1 < s.size() && s[i + 1] == '\n') continue;  // CR LF: the LF follows
        else lf += '\n';
    }
    return qs(lf);
}

std::string fromWidget(const QString& q, bool multiLine) {
    std::string lf = ss(q);
    if (!multiLine || lf.find('\n') == std::string::npos) return lf;
    std::string crlf;
    // The spare sixteenth of the size is room for the CRs added before each LF.
    crlf.reserve(lf.size() + lf.size() / 16);
    for (char c : lf) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return crlf;
}

int widgetPos(const std::string& text, std::size_t chars, bool multiLine) {
    return static_cast<int>(toWidget(forms::leftChars(text, chars), multiLine).size());
}

std::size_t modelPos(const QString& text, int pos, bool multiLine) {
    return forms::charCount(fromWidget(text.left(pos), multiLine));
}

std::pair<std::size_t, std::size_t> modelSelection(const QLineEdit& edit) {
    const QString text = edit.text();
    // With nothing selected, start and end are both the caret; selectedText() is then empty.
    const int start = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
    const int end = start + static_cast<int>(edit.selectedText().size());
    return {modelPos(text, start, false), modelPos(text, end, false)};
}

}  // namespace tv::qt
