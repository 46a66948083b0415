#pragma once

#include <functional>
#include <memory>
#include <QTimer>
#include <QWidget>

class QLabel;

namespace zelvar {

// A dark tooltip that sits above the widget it explains. It shows after the mouse rests on
// that widget for 300 ms, or at once on a click, and then stays 6 s.
class TipBubble : public QObject
{
    Q_OBJECT

public:
    static constexpr int hoverDelayMs = 300;
    static constexpr int shownAfterTapMs = 6000;

    TipBubble(QWidget* anchor, const QString& text);
    ~TipBubble() override;

    void setText(const QString& text);
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] bool isShown() const;
    // The bubble's own window, once it has been shown; for tests and screenshots.
    [[nodiscard]] QWidget* window() const { return m_window.get(); }

    void showNow(int durationMs);
    void hide();

    // For a touch screen: only a tap shows the bubble, never the pointer resting on the anchor,
    // until the next tap anywhere; it sits beside the area the function gives (in global
    // coordinates) rather than above the anchor, covering neither that area nor any button or
    // field of the window. An empty function goes back to the tooltip's way.
    void setKeptClear(std::function<QRect()> area);

    // Shorter delays for tests; the defaults are the design's.
    void setDelays(int hoverDelayMs, int shownAfterTapMs);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ensureWindow();
    [[nodiscard]] QPoint besideArea(QSize size) const;

    QWidget* m_anchor;
    QString m_text;
    std::unique_ptr<QWidget> m_window;
    QLabel* m_label = nullptr;
    QTimer m_hoverDelay;
    QTimer m_hideTimer;
    bool m_shownByTap = false;
    int m_shownAfterTapMs = shownAfterTapMs;
    std::function<QRect()> m_keptClear;
};

} // namespace zelvar
