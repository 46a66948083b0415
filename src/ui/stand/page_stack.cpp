/*
 * Shows one page at a time and takes its size from that page alone. PageStack passes its calls to
 * a stacked layout that hands each size question to the current item. A change of page invalidates
 * the layout, so that sizes kept for the previous page are asked for again.
 */
#include "page_stack.h"

#include <QStackedLayout>

namespace zelvar {

namespace {

// Every size it answers is the shown page's.
class ShownPageLayout : public QStackedLayout
{
    Q_OBJECT

public:
    using QStackedLayout::QStackedLayout;

    [[nodiscard]] QSize sizeHint() const override { return shown() ? shown()->sizeHint() : QSize(); }
    [[nodiscard]] QSize minimumSize() const override { return shown() ? shown()->minimumSize() : QSize(); }
    [[nodiscard]] bool hasHeightForWidth() const override { return shown() && shown()->hasHeightForWidth(); }
    [[nodiscard]] int heightForWidth(int width) const override
    {
        return shown() ? shown()->heightForWidth(width) : -1;
    }

private:
    // Without pages the current index is -1; the null returned here makes the callers answer an
    // invalid size or a height of -1.
    [[nodiscard]] QLayoutItem* shown() const { return currentIndex() < 0 ? nullptr : itemAt(currentIndex()); }
};

} // namespace

PageStack::PageStack(QWidget* parent) : QWidget(parent), m_layout(new ShownPageLayout(this))
{
    connect(m_layout, &QStackedLayout::currentChanged, this, [this] { m_layout->invalidate(); });
}

void PageStack::addWidget(QWidget* page)
{
    m_layout->addWidget(page);
}

void PageStack::setCurrentIndex(int index)
{
    m_layout->setCurrentIndex(index);
}

QWidget* PageStack::currentWidget() const
{
    return m_layout->currentWidget();
}

} // namespace zelvar

#include "page_stack.moc"
