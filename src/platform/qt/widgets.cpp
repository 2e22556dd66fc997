/*
 * Implements the custom widgets' event and paint handlers. Presses, clicks, closes and resizes are
 * handed to the std::function callbacks the runtime sets, and pictures come from LazyPicture only
 * when painted. TabHost stacks full-size pages under its tab bar. RectOverlay draws its rectangles
 * onto a copy of the screen in timed batches and then closes. EntryModel and OutlineModel expose
 * plain vectors to Qt views: the entry list is refreshed by removing and inserting only the rows
 * that differ, and the outline's tree is built from item levels into flat index arrays.
 */
#include "platform/qt/widgets.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>
#include <algorithm>

#include "resources/pictures/bevel.h"

namespace tv::qt {

void FormWindow::closeEvent(QCloseEvent* event) {
    // The form decides (its query-unload may refuse); it hides the window.
    event->ignore();
    if (onClose) onClose();
}

void FormWindow::paintEvent(QPaintEvent*) {
    if (!thinBorder) return;
    QPainter p(this);
    p.setPen(Qt::black);
    // A one-pixel pen draws a rectangle one pixel wider and taller than given, so shrinking it by
    // one keeps the line inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ClientArea::paintEvent(QPaintEvent*) {
    const QPixmap& picture = background.pixmap();
    if (picture.isNull()) return;
    QPainter p(this);
    p.drawPixmap(0, 0, picture);
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    // Only the bare background: a press that a child left unhandled is not
    // the form's.
    if (childAt(event->position().toPoint()) != nullptr) return;
    if (onPress) onPress(event);
}

void ClientArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (onResize) onResize();
}

// Accepting the press keeps it from propagating to the parent, such as a ClientArea, as Qt does
// with ignored presses.
void ClickLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The click counts only when the left button is released inside the label.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick) onClick();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (const QPixmap& pixmap = picture.pixmap(); !pixmap.isNull()) {
        // With stretch the picture is scaled to the whole widget; otherwise it is drawn at its own
        // size from the top-left corner.
        if (stretch) p.drawPixmap(rect(), pixmap);
        else p.drawPixmap(0, 0, pixmap);
    }
    if (border) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (onPress) onPress(event);
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick) onClick();
}

TabHost::TabHost(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {}

void TabHost::setPageCount(int count) {
    // Pages are only added: a smaller count leaves the extra pages in place.
    while (static_cast<int>(pages.size()) < count) {
        auto* page = new QWidget(this);
        page->setGeometry(rect());
        page->hide();
        pages.push_back(page);
    }
    // New pages are stacked above earlier siblings, so the bar is raised to stay on top of them.
    bar_->raise();
}

void TabHost::showPage(int index) {
    // An index outside the pages hides every page.
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) pages[static_cast<std::size_t>(i)]->setVisible(i == index);
    bar_->raise();
}

void TabHost::resizeEvent(QResizeEvent*) {
    // The bar takes the full width at its preferred height, and the pages lie under it, covering
    // the whole control.
    bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
    for (QWidget* page : pages) page->setGeometry(rect());
}

void TabHost::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // The frame starts one pixel above the bar's bottom so its top line meets the bar; with a bar
    // height of 24 the frame starts at y 23.
    frame.rect = rect().adjusted(0, bar_->sizeHint().height() - 1, 0, 0);
    p.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

RectOverlay::RectOverlay(const std::vector<QRect>& rects, QColor fill, QPixmap under)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput),
      fill_(fill),
      frames_(new QTimer(this)) {
    // The window never takes focus or input, and it deletes itself when closed.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QRect all;
    for (const QRect& r : rects) all = all.united(r);
    setGeometry(all);
    // For rectangles (100,100 50x50) and (120,80 10x10), the union is (100,80 50x70), and the
    // first becomes (0,20 50x50) in the overlay's coordinates.
    for (const QRect& r : rects) rects_.push_back(r.translated(-all.topLeft()));
    // A copy of the screen that covers the place is drawn on as it is: in
    // the screen's own pixel format it reaches the screen unchanged, and
    // converting it (which Qt spreads over a pool of threads for an image
    // this size) is the slow part of the set-up.
    QImage copy = under.toImage();
    const bool screenFormat = copy.format() == QImage::Format_RGB32 || copy.format() == QImage::Format_RGB16;
    // The copy is used directly only when it matches the window's size at a pixel ratio of 1.
    if (screenFormat && copy.size() == all.size() && copy.devicePixelRatio() == 1.0) {
        // The canvas alone then holds the copy's pixels: drawing on it copies none.
        under = QPixmap();
        canvas_ = std::move(copy);
    } else {
        // Otherwise the canvas starts black, and the copy of the screen, if there is one, is
        // painted over it.
        canvas_ = QImage(all.size(), QImage::Format_RGB32);
        canvas_.fill(Qt::black);
        if (!under.isNull()) {
            QPainter p(&canvas_);
            p.drawPixmap(0, 0, under);
        }
    }
    frames_->setInterval(kFrameMs);
    QObject::connect(frames_, &QTimer::timeout, this, [this] { drawNext(); });
}

void RectOverlay::start() {
    show();
    // The first batch is drawn at once; the timer draws the rest every kFrameMs.
    drawNext();
    frames_->start();
}

void RectOverlay::drawNext() {
    // The tick after the last batch closes the window, and WA_DeleteOnClose then deletes it.
    if (drawn_ >= rects_.size()) {
        // The last frame has been on the screen for one frame's time.
        frames_->stop();
        close();
        return;
    }
    // The rounded-up share per frame: 45 rectangles with kFrames 20 gives (45 + 19) / 20 = 3, so
    // 15 ticks draw them all.
    const std::size_t chunk = (rects_.size() + kFrames - 1) / kFrames;
    const std::size_t end = std::min(rects_.size(), drawn_ + chunk);
    QPainter p(&canvas_);
    QRect dirty;
    for (; drawn_ < end; ++drawn_) {
        // Exactly the rectangle's pixels: a one-pixel black outline round the fill.
        const QRect& r = rects_[drawn_];
        // Empty rectangles are skipped and add nothing to the repaint area.
        if (r.width() <= 0 || r.height() <= 0) continue;
        p.fillRect(r, Qt::black);
        // A rectangle two pixels wide or high has no inside, so it stays all black.
        if (r.width() > 2 && r.height() > 2) p.fillRect(r.adjusted(1, 1, -1, -1), fill_);
        dirty = dirty.united(r);
    }
    // Only the union of this batch's rectangles is repainted.
    update(dirty);
}

void RectOverlay::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // Only the exposed part of the canvas is copied to the window.
    p.drawImage(event->rect(), canvas_, event->rect());
}

void BevelButton::paintEvent(QPaintEvent* event) {
    const QPixmap& face = face_.pixmap();
    if (face.isNull()) {
        // Without a face picture, the stock button painting is used.
        QPushButton::paintEvent(event);
        return;
    }
    QPainter g(this);
    const QRect r = rect();
    // A checked button is drawn sunk, like a pressed one.
    const bool down = isDown() || isChecked();
    g.drawPixmap(r, face);
    res::drawBevel(g, r, down);
    // A disabled button draws its caption in a fixed mid grey.
    g.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : QColor(128, 128, 128));
    g.setFont(font());
    const int shift = down ? 1 : 0;
    // While the button is sunk, its caption moves one pixel right and down, and TextShowMnemonic
    // shows the access key.
    g.drawText(r.translated(shift, shift), Qt::AlignCenter | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        g.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
        // The focus mark is a dotted rectangle inset 3 pixels on each side.
        g.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

QFont fontFor(const QString& name, double pointSize, bool bold) {
    // The sans-serif faces the forms name map to a metric-compatible free
    // face, so that captions fit the places laid out for them.
    QString family = name;
    if (name == "MS Sans Serif" || name == "Arial") family = "Liberation Sans";
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    // A point size of zero or less falls back to 8.25.
    font.setPointSizeF(pointSize > 0 ? pointSize : 8.25);
    font.setBold(bold);
    return font;
}

// childStart_ starts as two zeros so an empty model reports no rows under the root.
OutlineModel::OutlineModel(std::function<const QIcon&(int)> icon, QObject* parent)
    : QAbstractItemModel(parent), icon_(std::move(icon)), childStart_(2, 0) {}

void OutlineModel::show(const std::vector<Item>& items) {
    beginResetModel();
    items_ = items;
    const std::size_t n = items_.size();
    parent_.assign(n, -1);
    row_.assign(n, 0);
    // A parent is the last item seen of the nearest lower level.
    std::vector<int> lastAtLevel;
    for (std::size_t i = 0; i < n; ++i) {
        // Levels below 1 are treated as level 1.
        const std::size_t level = static_cast<std::size_t>(std::max(1, items_[i].level));
        // The search starts at the slot for the level just above this item's own, or at the
        // deepest slot recorded, and walks up until it finds a set slot. With levels 1, 2, 3, 2,
        // 3, the parents are -1, 0, 1, 0, 3.
        for (std::size_t l = std::min(level, lastAtLevel.size() + 1) - 1; l > 0 && parent_[i] < 0; --l)
            parent_[i] = lastAtLevel[l - 1];
        // Truncating drops deeper levels, so a later deeper item cannot attach to an item above a
        // shallower one; the new slots start at -1.
        lastAtLevel.resize(level, -1);
        lastAtLevel[level - 1] = static_cast<int>(i);
    }
    // Children grouped by parent, each group in the items' order.
    childStart_.assign(n + 2, 0);
    // Node p+1 stands for parent p, with 0 the root; counts are stored one slot higher so that the
    // prefix sums below leave each node's start at its own index.
    for (std::size_t i = 0; i < n; ++i) ++childStart_[static_cast<std::size_t>(parent_[i] + 1) + 1];
    // For parents -1, 0, 1, 0, 3, childStart_ becomes 0, 1, 3, 4, 4, 5, 5, and node k's children
    // occupy children_ from childStart_[k] up to childStart_[k+1].
    for (std::size_t k = 1; k < childStart_.size(); ++k) childStart_[k] += childStart_[k - 1];
    children_.assign(n, 0);
    std::vector<int> filled(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const auto node = static_cast<std::size_t>(parent_[i] + 1);
        // Rows under each parent follow the items' order; in that example children_ becomes 0, 1,
        // 3, 2, 4.
        row_[i] = filled[node]++;
        children_[static_cast<std::size_t>(childStart_[node] + row_[i])] = static_cast<int>(i);
    }
    endResetModel();
}

void OutlineModel::restyle(std::size_t at, const Item& item) {
    const bool picture = items_[at].pictureType != item.pictureType;
    items_[at] = item;
    // Views are told only of a changed picture; other changed fields are stored without a signal.
    if (picture) {
        const QModelIndex i = indexOfItem(static_cast<int>(at));
        emit dataChanged(i, i, {Qt::DecorationRole});
    }
}

QModelIndex OutlineModel::indexOfItem(int item) const {
    if (item < 0 || static_cast<std::size_t>(item) >= items_.size()) return {};
    // The index's internal id is the item's number, which itemOf reads back.
    return createIndex(row_[static_cast<std::size_t>(item)], 0, static_cast<quintptr>(item));
}

int OutlineModel::itemOf(const QModelIndex& index) {
    return index.isValid() ? static_cast<int>(index.internalId()) : -1;
}

QModelIndex OutlineModel::index(int row, int column, const QModelIndex& parent) const {
    if (!hasIndex(row, column, parent)) return {};
    const auto node = static_cast<std::size_t>(nodeOf(parent));
    // Row `row` of a node is read from that node's slice of children_.
    return createIndex(row, 0, static_cast<quintptr>(children_[static_cast<std::size_t>(childStart_[node] + row)]));
}

QModelIndex OutlineModel::parent(const QModelIndex& child) const {
    const int item = itemOf(child);
    if (item < 0) return {};
    // A top-level item's parent is -1, which gives an invalid index, the root.
    return indexOfItem(parent_[static_cast<std::size_t>(item)]);
}

int OutlineModel::rowCount(const QModelIndex& parent) const {
    if (parent.column() > 0) return 0;
    const auto node = static_cast<std::size_t>(nodeOf(parent));
    return childStart_[node + 1] - childStart_[node];
}

int OutlineModel::columnCount(const QModelIndex&) const { return 1; }

QVariant OutlineModel::data(const QModelIndex& index, int role) const {
    const int item = itemOf(index);
    if (item < 0) return {};
    const Item& it = items_[static_cast<std::size_t>(item)];
    if (role == Qt::DisplayRole) return QString::fromStdString(it.text);
    // Icons come from the callback given at construction, looked up by picture type.
    if (role == Qt::DecorationRole) return icon_(it.pictureType);
    return {};
}

int EntryModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the root has rows.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant EntryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || static_cast<std::size_t>(index.row()) >= entries_.size()) return {};
    // Views get the same text for display and for editing.
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return QString::fromStdString(entries_[static_cast<std::size_t>(index.row())]);
}

void EntryModel::show(const std::vector<std::string>& entries) {
    // The rows alike at both ends stay; those between go, the new ones come.
    const std::size_t common = std::min(entries_.size(), entries.size());
    std::size_t first = 0;
    while (first < common && entries_[first] == entries[first]) ++first;
    std::size_t tail = 0;
    while (tail < common - first && entries_[entries_.size() - 1 - tail] == entries[entries.size() - 1 - tail]) ++tail;
    const std::size_t shownEnd = entries_.size() - tail;
    const std::size_t newEnd = entries.size() - tail;
    const auto at = [](std::size_t i) { return static_cast<int>(i); };
    if (shownEnd > first) {
        // In that example rows 1 to 2 (b and c) go, and row 1 (x) is inserted below.
        beginRemoveRows(QModelIndex(), at(first), at(shownEnd - 1));
        entries_.erase(entries_.begin() + at(first), entries_.begin() + at(shownEnd));
        endRemoveRows();
    }
    if (newEnd > first) {
        beginInsertRows(QModelIndex(), at(first), at(newEnd - 1));
        entries_.insert(entries_.begin() + at(first), entries.begin() + at(first), entries.begin() + at(newEnd));
        endInsertRows();
    }
}

}  // namespace tv::qt
