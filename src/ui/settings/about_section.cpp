#include "about_section.h"

#include "image_link.h"
#include "links.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/text_style.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelvar {

namespace {

// Hands the address to the system and moves on: whether a browser opened is not our concern.
void openLink(const QUrl& url)
{
    (void)QDesktopServices::openUrl(url);
}

QLabel* centred(QLabel* label)
{
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

QString AboutSection::notice()
{
    return QStringLiteral("Aplikacja jest przeznaczona wyłącznie do użytku podczas wydarzeń i wystaw "
                          "organizowanych przez PELSK.");
}

AboutSection::AboutSection(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("aboutSection"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 24);
    layout->setSpacing(0);

    auto* figure =
        new ImageLink(QStringLiteral(":/zelvar/icon/figurka_tight.svg"), QSize(140, 140), 0, 8, this);
    figure->setObjectName(QStringLiteral("figureLink"));
    figure->setToolTip(links::eventSite().toString());
    figure->setAccessibleName(QStringLiteral("Zelvar"));
    connect(figure, &ImageLink::clicked, this, [] { openLink(links::eventSite()); });
    layout->addWidget(figure, 0, Qt::AlignHCenter);

    QLabel* title = centred(plainLabel(QStringLiteral("Zelvar 3.0.0"), {20, QFont::Bold}, this));
    title->setObjectName(QStringLiteral("aboutTitle"));
    layout->addWidget(title);
    layout->addSpacing(32);
    layout->addWidget(
        centred(plainLabel(QStringLiteral("Wykonane przez"), {13, QFont::Normal, colors::grey700}, this)));
    layout->addSpacing(8);

    auto* maker = new ImageLink(QStringLiteral(":/zelvar/logo/brimlow-logo.png"), QSize(0, 36), 8, 4, this);
    maker->setObjectName(QStringLiteral("makerLink"));
    maker->setToolTip(links::makerSite().toString());
    maker->setAccessibleName(QStringLiteral("Brimlow"));
    connect(maker, &ImageLink::clicked, this, [] { openLink(links::makerSite()); });
    layout->addWidget(maker, 0, Qt::AlignHCenter);
    layout->addSpacing(16);

    layout->addWidget(
        centred(plainLabel(QStringLiteral("na zlecenie"), {13, QFont::Normal, colors::grey700}, this)));
    layout->addSpacing(8);

    auto* organisation = new ImageLink(QStringLiteral(":/zelvar/logo/pelsk.svg"), QSize(0, 36), 8, 4, this);
    organisation->setObjectName(QStringLiteral("organisationLink"));
    organisation->setToolTip(links::organisationSite().toString());
    organisation->setAccessibleName(QStringLiteral("PELSK"));
    connect(organisation, &ImageLink::clicked, this, [] { openLink(links::organisationSite()); });
    layout->addWidget(organisation, 0, Qt::AlignHCenter);
    layout->addSpacing(24);

    auto* noticeBlock = new QVBoxLayout;
    noticeBlock->setContentsMargins(16, 0, 16, 0);
    noticeBlock->setSpacing(6);
    QLabel* noticeText = centred(plainLabel(notice(), {11, QFont::Normal, colors::grey600, true}, this));
    noticeText->setObjectName(QStringLiteral("aboutNotice"));
    noticeText->setWordWrap(true);
    noticeBlock->addWidget(noticeText);

    auto* licence = new QPushButton(QStringLiteral("Pełna treść licencji →"), this);
    licence->setObjectName(QStringLiteral("licenceLink"));
    licence->setFlat(true);
    licence->setCursor(Qt::PointingHandCursor);
    licence->setFocusPolicy(Qt::TabFocus);
    connect(licence, &QPushButton::clicked, this, [] { openLink(links::licencePage()); });
    noticeBlock->addWidget(licence, 0, Qt::AlignHCenter);
    layout->addLayout(noticeBlock);
}

} // namespace zelvar
