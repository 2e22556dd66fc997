#pragma once
// The pictures the forms name by resource key, from the program's provider.
#include <QIcon>
#include <QPixmap>
#include <functional>
#include <optional>
#include <string>

namespace tv::qt {

class PictureSource {
public:
    void setProvider(std::function<QPixmap(const std::string&)> provider);
    // The picture for a key; an empty pixmap for no key, no provider or a
    // missing picture.
    QPixmap picture(const std::string& key) const;
    // The outline's closed folder, open folder or leaf (by picture type).
    const QIcon& outlineIcon(int pictureType);

private:
    std::function<QPixmap(const std::string&)> provider_;
    // Painted once and shared by every tree item of that kind.
    std::optional<QIcon> outlineIcons_[3];
};

}  // namespace tv::qt
