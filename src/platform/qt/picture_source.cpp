/*
 * Paints pictures on demand through the program's provider and shares each painting. later hands
 * out a LazyPicture whose shared state is recorded weakly by key, so widgets asking for a key
 * another widget still holds share one painting. picture paints at once through the same path.
 */
#include "platform/qt/picture_source.h"

#include <algorithm>

namespace tv::qt {

const QPixmap& LazyPicture::pixmap() const {
    static const QPixmap none;
    if (!shared_) return none;
    // Each shared state asks the provider at most once, and keeps whatever pixmap it returns.
    if (!shared_->painted) shared_->painted = (*shared_->provider)(shared_->key);
    return *shared_->painted;
}

void PictureSource::setProvider(PictureProvider provider) {
    provider_ = provider ? std::make_shared<const PictureProvider>(std::move(provider)) : nullptr;
    // A new provider drops every record and cached icon, so later calls paint with the new one.
    held_.clear();
    for (auto& icon : outlineIcons_) icon.reset();
}

QPixmap PictureSource::picture(const std::string& key) { return later(key).pixmap(); }

LazyPicture PictureSource::later(const std::string& key) {
    if (!provider_ || key.empty()) return {};
    if (auto held = held_.find(key); held != held_.end())
        if (auto shared = held->second.lock()) return LazyPicture(std::move(shared));
    // Those no widget holds any more are painted again when next asked for.
    std::erase_if(held_, [](const auto& entry) { return entry.second.expired(); });
    auto shared = std::make_shared<LazyPicture::Shared>(LazyPicture::Shared{provider_, key, std::nullopt});
    held_[key] = shared;
    return LazyPicture(std::move(shared));
}

const QIcon& PictureSource::outlineIcon(int pictureType) {
    static const std::string keys[3] = {"outline-closed", "outline-open", "outline-leaf"};
    // Out-of-range types are clamped: -1 gives the closed folder, 5 the leaf.
    const int type = std::clamp(pictureType, 0, 2);
    auto& icon = outlineIcons_[type];
    if (!icon) icon = QIcon(picture(keys[type]));
    return *icon;
}

}  // namespace tv::qt
