#pragma once
// The pictures the forms name by resource key, from the program's provider.
// A widget holds its picture unpainted until it first draws it, so a window
// opens without painting the pictures it has hidden, and every widget showing
// the same key shares one painting while any of them holds it.
#include <QIcon>
#include <QPixmap>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace tv::qt {

using PictureProvider = std::function<QPixmap(const std::string&)>;

// A picture by key, painted the first time it is asked for.
class LazyPicture {
public:
    LazyPicture() = default;  // no picture
    // The picture, painted now if it has not been yet; empty for no key, no
    // provider or a missing picture.
    const QPixmap& pixmap() const;

private:
    friend class PictureSource;
    struct Shared {
        std::shared_ptr<const PictureProvider> provider;
        std::string key;
        std::optional<QPixmap> painted;
    };
    explicit LazyPicture(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
    std::shared_ptr<Shared> shared_;
};

class PictureSource {
public:
    void setProvider(PictureProvider provider);
    // The picture for a key, painted now (or shared with a widget that
    // painted it); an empty pixmap for no key, no provider or a missing
    // picture.
    QPixmap picture(const std::string& key);
    // The picture for a key, painted when first drawn.
    LazyPicture later(const std::string& key);
    // The outline's closed folder, open folder or leaf (by picture type).
    const QIcon& outlineIcon(int pictureType);

private:
    std::shared_ptr<const PictureProvider> provider_;
    // The pictures some widget holds, by key: one painting for all of them.
    std::map<std::string, std::weak_ptr<LazyPicture::Shared>> held_;
    // Painted once and shared by every tree item of that kind.
    std::optional<QIcon> outlineIcons_[3];
};

}  // namespace tv::qt
