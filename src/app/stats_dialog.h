#pragma once

#include <QDialog>
#include <QList>

class QBoxLayout;

namespace zelvar {

class ServiceLink;
class StandStats;

// A line per service under `layout`, following each one's state, each asked again now.
void addServiceLines(QBoxLayout* layout, const QList<ServiceLink*>& links, QWidget* owner);

// Today's counts of this stand, for the staff past their PIN: how many started and in which
// language, how far they got, how many finished and took their result, how many left it to the
// idle reset, where the health ages fell and what most should improve; and whether the counts
// reach the service. Sums only: no visitor can be told apart in them.
class StatsDialog : public QDialog
{
    Q_OBJECT

public:
    StatsDialog(const StandStats& stats, const QList<ServiceLink*>& links, QWidget* parent);
};

} // namespace zelvar
