/*
 * Builds the about block as one vertical column: a clickable figure, the application's name and
 * version, two captions each with a clickable logo, then the notice and the licence button. The
 * constructor does all the work, and the pictures go through one helper so that they are set up
 * alike. Texts that depend on the language are created empty and get their words in the callback
 * given to onLanguageChange. Every click ends in openLink, which passes the address to the system.
 */
#include "about_section.h"

#include "image_link.h"
#include "links.h"
#include "ui/widgets/app_texts.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/text_style.h"
#include "ui/widgets/translations.h"

#include <QCoreApplication>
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

// Returns the label it was given, so that making and centring one fit in a single expression.
QLabel* centred(QLabel* label)
{
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

// Filled by position in braces at each call, so changing the order of the fields means changing
// every call.
struct ImageLinkItem
{
    const char* resource;
    QSize box;
    int margin;
    int highlightRadius;
    const char* objectName;
    const char* accessibleName;
    QUrl target;
};

// The picture carries no text of its own, so the accessible name is what a screen reader has to
// say, and the tooltip shows the address before a click.
ImageLink* imageLink(const ImageLinkItem& item, QWidget* parent)
{
    auto* link =
        new ImageLink(QString::fromUtf8(item.resource), item.box, item.margin, item.highlightRadius, parent);
    link->setObjectName(QString::fromUtf8(item.objectName));
    link->setAccessibleName(QString::fromUtf8(item.accessibleName));
    link->setToolTip(item.target.toString());
    // The target is copied into the lambda: the item is a temporary of the call and is gone long
    // before a click.
    QObject::connect(link, &ImageLink::clicked, parent, [target = item.target] { openLink(target); });
    return link;
}

} // namespace

QString AboutSection::notice()
{
    return usageNotice();
}

AboutSection::AboutSection(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("aboutSection"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 24);
    // With no spacing of its own, the layout's gaps are exactly the addSpacing() calls: 8 ties a
    // caption to its logo, 16 parts the two pairs.
    layout->setSpacing(0);

    // The alignment keeps the link at its own size; without it the layout could stretch the
    // clickable area across the column.
    layout->addWidget(imageLink({":/zelvar/icon/figurka_tight.png", QSize(140, 140), 0, 8, "figureLink",
                                 "Zelvar", links::eventSite()},
                                this),
                      0, Qt::AlignHCenter);

    // The version is the build's, set on the application object from CMake.
    QLabel* title = centred(plainLabel(QStringLiteral("Zelvar ") + QCoreApplication::applicationVersion(),
                                       textStyles::title, this));
    title->setObjectName(QStringLiteral("aboutTitle"));
    layout->addWidget(title);
    layout->addSpacing(32);
    QLabel* madeBy = centred(plainLabel(QString(), textStyles::caption, this));
    layout->addWidget(madeBy);
    layout->addSpacing(8);

    // Logos 36 high, the width following from their proportions.
    layout->addWidget(imageLink({":/zelvar/logo/brimlow-logo.png", QSize(0, 36), 8, 4, "makerLink", "Brimlow",
                                 links::makerSite()},
                                this),
                      0, Qt::AlignHCenter);
    layout->addSpacing(16);

    QLabel* orderedBy = centred(plainLabel(QString(), textStyles::caption, this));
    layout->addWidget(orderedBy);
    layout->addSpacing(8);

    layout->addWidget(imageLink({":/zelvar/logo/pelsk.png", QSize(0, 36), 8, 4, "organisationLink", "PELSK",
                                 links::organisationSite()},
                                this),
                      0, Qt::AlignHCenter);
    layout->addSpacing(24);

    // These side margins add to the column's own, so the notice stands 16 + 16 = 32 from each
    // edge.
    auto* noticeBlock = new QVBoxLayout;
    noticeBlock->setContentsMargins(16, 0, 16, 0);
    noticeBlock->setSpacing(6);
    QLabel* noticeText = centred(plainLabel(QString(), textStyles::smallNote, this));
    noticeText->setObjectName(QStringLiteral("aboutNotice"));
    // Without wrapping, the longest line would set the least width of the whole block.
    noticeText->setWordWrap(true);
    noticeBlock->addWidget(noticeText);

    auto* licence = new QPushButton(this);
    // The settings screen's style sheet finds the button by this name; renaming it here alone
    // loses the link's look.
    licence->setObjectName(QStringLiteral("licenceLink"));
    licence->setFlat(true);
    licence->setCursor(Qt::PointingHandCursor);
    // Tab reaches the button but a click does not focus it, so clicking does not bring up the
    // focus frame.
    licence->setFocusPolicy(Qt::TabFocus);
    connect(licence, &QPushButton::clicked, this, [] { openLink(links::licencePage()); });
    noticeBlock->addWidget(licence, 0, Qt::AlignHCenter);
    layout->addLayout(noticeBlock);

    // The labels and the button are children of this section, so the captured pointers last as
    // long as it does. tr() and notice() are static and need no captured this.
    onLanguageChange(this, [madeBy, orderedBy, noticeText, licence] {
        madeBy->setText(tr("Wykonane przez"));
        orderedBy->setText(tr("na zlecenie"));
        noticeText->setText(notice());
        licence->setText(tr("Pełna treść licencji →"));
    });
}

} // namespace zelvar
