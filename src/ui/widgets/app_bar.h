#pragma once

#include <functional>
#include <QWidget>

class QHBoxLayout;
class QToolButton;

namespace zelvar {

// The bar at the top of a screen: an optional back control, the title and icon actions.
class AppBar : public QWidget
{
    Q_OBJECT

public:
    explicit AppBar(const QString& title, QWidget* parent = nullptr);

    // Shows the back control; Escape and Alt+Left take the same way back.
    QToolButton* addBackButton(std::function<void()> onBack);
    QToolButton* addAction(QStringView icon, const QString& toolTip, const QString& objectName,
                           std::function<void()> onTriggered);

private:
    QToolButton* makeButton(QStringView icon, const QString& toolTip, const QString& objectName);

    QHBoxLayout* m_layout;
};

} // namespace zelvar
