#pragma once

// The Qt widgets behind the framework's windows: each standard Qt control with the small
// additions the handheld's controls need (pen hooks after the default handling, notifications
// only for the user's own changes, a list's horizontal extent, a custom-drawn static).

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QWidget>

#include <functional>

class CCustomControl;
class CDialog;
struct DialogState;

// The client area of a running dialog: the controls' parent. Taps that no control takes reach
// the dialog's pen hooks.
class DialogClientWidget : public QWidget {
public:
    DialogClientWidget(DialogState& state, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    DialogState& m_state;
};

// A static of a template: text, picture, sunken frame, or a custom control's canvas.
class StaticWidget : public QLabel {
public:
    explicit StaticWidget(QWidget* parent);
    void SetCustomControl(CCustomControl* control);
    CCustomControl* GetCustomControl() const { return m_custom; }
    // The next paint starts from the background colour instead of the last picture.
    void RequestErase() { m_eraseNext = true; }
    // A sunken edge one pixel wide on all four sides, the client area inside it.
    void SetSunken(bool sunken);
    const QImage& GetCanvas() const { return m_canvas; }
    // Shows a picture (a bitmap resource's image; resourceId 0 for one without a resource, or an
    // empty image for none). A picture with a vector source is drawn from it at the window's
    // resolution.
    void SetPicture(const QImage& image, int resourceId);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool PaintVectorPicture();

    int m_pictureId = 0;
    QSize m_pictureSize;
    CCustomControl* m_custom = nullptr;
    QImage m_canvas;
    bool m_eraseNext = true;
    bool m_sunken = false;
};

// A group box drawn as the handheld draws one: the frame's top line runs through the middle of
// the title, so the controls placed inside the box start below the title, clear of the line.
class GroupBoxWidget : public QGroupBox {
public:
    GroupBoxWidget(const QString& title, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class ListWidget : public QListWidget {
public:
    explicit ListWidget(QWidget* parent);
    void SetHorizontalExtent(int width);
    int GetHorizontalExtent() const { return m_extent; }
    // Lists created with a horizontal scroll bar show it exactly while the extent is wider than
    // the viewport; the list decides this itself instead of leaving it to Qt's as-needed policy.
    void SetHorizontalScrollAllowed(bool allowed);
    // Runs change with the user-change notification suppressed.
    void Programmatic(const std::function<void()>& change);
    std::function<void()> onUserSelChange;

protected:
    void updateGeometries() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_extent = 0;
    bool m_programmatic = false;
    bool m_updatingGeometries = false;
    bool m_horizontalAllowed = false;
};

class ComboWidget : public QComboBox {
public:
    explicit ComboWidget(QWidget* parent);
    void showPopup() override;
    void hidePopup() override;
    std::function<void()> onUserSelChange;
    std::function<void()> onCloseUp;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_dropped = false;
};
