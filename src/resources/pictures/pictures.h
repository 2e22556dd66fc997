#pragma once
// Every picture the windows show, painted in code at the size its control
// has: the main window's background and logo, the picture buttons up and
// pressed in English and Spanish, the button bitmaps, the setup window's
// Apply buttons and side picture, and the group view's folder pictures.
#include <QPixmap>
#include <string>

namespace tv::res {

// The picture for a key; an empty pixmap for an unknown key.
QPixmap paintPicture(const std::string& key);

}  // namespace tv::res
