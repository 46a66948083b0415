#pragma once

#include <functional>
#include <QWidget>

class QHBoxLayout;
class QToolButton;

namespace zelvar {

class ElidedLabel;

// The bar at the top of a screen: an optional back control, the title and icon actions.
class AppBar : public QWidget
{
    Q_OBJECT

public:
    explicit AppBar(const QString& title, QWidget* parent = nullptr);

    // Shows the back control; Escape and Alt+Left take the same way back.
    QToolButton* addBackButton(const std::function<void()>& onBack);
    QToolButton* addAction(QStringView icon, const QString& toolTip, const QString& objectName,
                           std::function<void()> onTriggered);
    // Any widget after the title, before the actions added later.
    void addWidget(QWidget* widget);

    void setTitle(const QString& title);
    // What an icon action says, as a tooltip and to a screen reader.
    static void describe(QToolButton* button, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QToolButton* makeButton(QStringView icon, const QString& toolTip, const QString& objectName);

    QHBoxLayout* m_layout;
    ElidedLabel* m_title;
};

} // namespace zelvar
