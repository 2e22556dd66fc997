#include "platform/qt/picture_source.h"

#include <algorithm>

namespace tv::qt {

void PictureSource::setProvider(std::function<QPixmap(const std::string&)> provider) {
    provider_ = std::move(provider);
    for (auto& icon : outlineIcons_) icon.reset();
}

QPixmap PictureSource::picture(const std::string& key) const {
    return provider_ && !key.empty() ? provider_(key) : QPixmap();
}

const QIcon& PictureSource::outlineIcon(int pictureType) {
    static const std::string keys[3] = {"outline-closed", "outline-open", "outline-leaf"};
    const int type = std::clamp(pictureType, 0, 2);
    auto& icon = outlineIcons_[type];
    if (!icon) icon = QIcon(picture(keys[type]));
    return *icon;
}

}  // namespace tv::qt
