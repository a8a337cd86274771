#pragma once

// The screen window: the top-level window that shows the device screen. The device screen is a
// child area of one of the designed sizes (ScreenZoom.h), centred in the window; the window
// enlarges everything by the zoom through Qt's scaling of its screen, so widgets, popups,
// message boxes and fonts all follow it and text is drawn at the device's resolution. Running
// dialogs are children of the screen area; the one in front gives the window its title and icon.

#include <QWidget>

class CDialog;

class ScreenArea : public QWidget {
public:
    explicit ScreenArea(QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

class ScreenWindow : public QWidget {
public:
    ScreenWindow(double zoom, double baseRatio);
    void PushDialog(CDialog* dialog);
    void PopDialog(CDialog* dialog);
    void UpdateFromFront();

    ScreenArea* Area() const { return m_area; }
    double Zoom() const { return m_zoom; }
    // The window's size in window pixels (the desktop's pixels at no zoom).
    QSize WindowPixelSize() const;
    // Asks the window system for a window of that many window pixels.
    void ResizeInWindowPixels(QSize size);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void PlaceArea();
    void ApplyZoom(double zoom);

    ScreenArea* m_area = nullptr;
    double m_zoom = 1;
    double m_baseRatio = 1; // physical pixels per window pixel, without the zoom
    bool m_zoomPending = false;
};
