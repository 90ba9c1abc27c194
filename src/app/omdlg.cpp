/*
 * Builds the About box from its resource and fills its two link fields from build-time values for
 * the maker's web site and e-mail, each with shown text and a target.
 */
#include "app/omdlg.h"

#include "ui/dialogbygger.h"
#include "ui/linkfelt.h"
#include "res/dialoger.h"

// The maker's addresses are settings of the build (KALVO_MAKER_WEB,
// KALVO_MAKER_EMAIL in CMake).
#ifndef KALVO_MAKER_WEB
#define KALVO_MAKER_WEB "www.example.com"
#endif
#ifndef KALVO_MAKER_EMAIL
#define KALVO_MAKER_EMAIL "kalvo@example.com"
#endif

COmDlg::COmDlg(QWidget* pForaelder) : QDialog(pForaelder)
{
    ByggDialog(*this, DLG_OM);
    const QString web = QString::fromUtf8(KALVO_MAKER_WEB);
    const QString post = QString::fromUtf8(KALVO_MAKER_EMAIL);
    Hjemmeside()->setText(web);
    Hjemmeside()->SaetMaal(web.contains(QLatin1String("://")) ? web : QStringLiteral("http://") + web);
    Hjemmeside()->SaetUnderstreget(false);
    Post()->setText(post);
    Post()->SaetMaal(QStringLiteral("mailto:") + post);
    Post()->SaetUnderstreget(false);
}

CLinkFelt* COmDlg::Hjemmeside() const
{
    return KontrolMedId<CLinkFelt>(*this, ID_LINK_HJEMMESIDE);
}

CLinkFelt* COmDlg::Post() const
{
    return KontrolMedId<CLinkFelt>(*this, ID_LINK_POST);
}
