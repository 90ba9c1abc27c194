/*
 * Stores a command's id as a dynamic property on its QAction, and looks up a command's prompt and
 * tooltip in the string table by that id.
 */
#include "app/kommando.h"

#include <QAction>
#include <QVariant>

#include "res/strenge.h"

namespace {

// The property name the id is kept under. An action that never got an id reads back as 0 through
// QVariant::toInt.
constexpr char ID_EGENSKAB[] = "kalvoId";

} // namespace

int KommandoId(const QAction* pHandling)
{
    return pHandling ? pHandling->property(ID_EGENSKAB).toInt() : 0;
}

void SaetKommandoId(QAction* pHandling, int nId)
{
    pHandling->setProperty(ID_EGENSKAB, nId);
}

std::pair<QString, QString> KommandoStreng(int nId)
{
    for (const SStreng& s : STRENGE) {
        if (s.m_nId != nId) continue;
        const QString tekst = QString::fromUtf8(s.m_szTekst);
        const int nSkift = tekst.indexOf(QLatin1Char('\n'));
        if (nSkift < 0) return {tekst, QString()};
        return {tekst.left(nSkift), tekst.mid(nSkift + 1)};
    }
    return {};
}
