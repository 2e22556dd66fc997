#pragma once
#include <QPushButton>
#include <QFont>
#include <QPixmap>
// The few widget classes the Qt runtime needs beyond stock Qt: a form's
// window and client area, a clickable label, a picture, a tab host and the
// overlay of the window effects. They hold no model pointers: the runtime
// wires their callbacks.
#include <QAbstractListModel>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/controls.h"
#include "platform/qt/picture_source.h"

class QTabBar;
class QMouseEvent;

namespace tv::qt {

class FormWindow : public QWidget {
public:
    std::function<void()> onClose;  // the close box
    bool thinBorder = false;        // a one-pixel black line around the client

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The client area: background colour and picture, presses on the background,
// and its new size when the window was resized.
class ClientArea : public QWidget {
public:
    LazyPicture background;  // painted when first drawn
    std::function<void(QMouseEvent*)> onPress;
    std::function<void()> onResize;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// A label or 3-D panel: takes its own presses (they are not the form's) and
// reports a left click.
class ClickLabel : public QLabel {
public:
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A picture box: its picture is painted when the box is first drawn, so a
// hidden one costs nothing until it is shown.
class PictureWidget : public QWidget {
public:
    LazyPicture picture;
    bool stretch = false;
    bool border = false;
    std::function<void(QMouseEvent*)> onPress;
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A tab strip over pages that each cover the whole control, so the controls
// on a page keep the places they have in the tab control's own coordinates.
class TabHost : public QWidget {
public:
    explicit TabHost(QWidget* parent);
    QTabBar* bar() const { return bar_; }
    std::vector<QWidget*> pages;
    void setPageCount(int count);
    void showPage(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QTabBar* bar_;
};

// A 3-D command button: its picture fills the face, the caption lies over it,
// the bevel sinks while it is pressed.
class BevelButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    void setFace(LazyPicture face) {
        face_ = std::move(face);
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LazyPicture face_;  // painted when first drawn
};

// The entries of a list or combo box as the views read them: texts are made
// only for the rows a view draws, so a list of 100,000 entries costs its
// strings and nothing per row. show() takes the model's entries and tells the
// views only the rows that changed (the usual refill after one entry came or
// went touches that entry alone).
class EntryModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void show(const std::vector<std::string>& entries);

private:
    std::vector<std::string> entries_;
};

// An outline's items as a tree view reads them: the tree's shape is a few
// integers per item, and a row's text and picture are made only when the view
// draws it, so 75,000 items cost no widget items. Items come in the outline's
// order (each item's parent is the last item above it of a lower level).
class OutlineModel : public QAbstractItemModel {
public:
    using Item = tv::forms::Outline::Item;
    OutlineModel(std::function<const QIcon&(int pictureType)> icon, QObject* parent);

    const std::vector<Item>& items() const { return items_; }
    // Takes a new list of items: the views start over.
    void show(const std::vector<Item>& items);
    // Same shape, a changed picture or expanded state; the views redraw the row.
    void restyle(std::size_t at, const Item& item);
    QModelIndex indexOfItem(int item) const;
    // The item's place in the outline's order, or -1.
    static int itemOf(const QModelIndex& index);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    int nodeOf(const QModelIndex& index) const { return index.isValid() ? itemOf(index) + 1 : 0; }
    std::function<const QIcon&(int)> icon_;
    std::vector<Item> items_;
    std::vector<int> parent_;      // per item: its parent item, or -1
    std::vector<int> row_;         // per item: its row under its parent
    std::vector<int> childStart_;  // per node (0: the root, i + 1: item i): its children in children_
    std::vector<int> children_;
};

// The family that shows a font name the forms give, at its size.
QFont fontFor(const QString& name, double pointSize, bool bold);

// The window effects: rectangles drawn over the screen in their order, in a
// window that covers their place and starts as a copy of what lay there. It
// draws the series in a few frames and then goes (it deletes itself).
class RectOverlay : public QWidget {
public:
    static constexpr int kFrames = 20;
    static constexpr int kFrameMs = 10;

    // `rects` in screen pixels, each outlined in black and filled; `under`:
    // the screen beneath their union (may be null).
    RectOverlay(const std::vector<QRect>& rects, QColor fill, QPixmap under);
    // Shows the overlay and starts drawing.
    void start();
    // The part of the series drawn so far.
    std::size_t drawn() const { return drawn_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawNext();

    std::vector<QRect> rects_;  // in the overlay's own coordinates
    QColor fill_;
    QImage canvas_;
    std::size_t drawn_ = 0;
    QTimer* frames_;
};

}  // namespace tv::qt
