#pragma once

#include <functional>
#include <QList>
#include <QWidget>

namespace zelvar {

class FlowLayout;
class OptionButton;

// The options of one question: radio buttons that flow and wrap, or stand one per line. It is
// one accessible group named by its question, one Tab stop (the chosen option, or the first),
// and the arrow keys move within it and never into the next question.
class OptionGroup : public QWidget
{
    Q_OBJECT

public:
    OptionGroup(const QString& name, int spacing, int lineSpacing, QWidget* parent = nullptr);

    OptionButton* addOption(const QString& text, const QString& objectName, std::function<void()> onChosen);
    [[nodiscard]] const QList<OptionButton*>& options() const { return m_options; }

    // Marks the option at this index as chosen; -1 marks none.
    void setChosen(int index);
    void setStacked(bool stacked);
    // Off: no option takes keyboard focus at all (the answer is typed into a field instead).
    void setKeyboardReachable(bool reachable);

private:
    void updateTabStop();

    FlowLayout* m_layout;
    QList<OptionButton*> m_options;
    int m_chosen = -1;
    bool m_reachable = true;
};

} // namespace zelvar
