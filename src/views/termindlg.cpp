#include "views/termindlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "ui/dialogbygger.h"
#include "model/beregning.h"
#include "res/terminsdialoger.h"
#include "views/fokustab.h"
#include "model/terminomregning.h"

CTerminDlg::CTerminDlg(CBeregning& model, int k, bool bSerie, QWidget* pForaelder)
    : QDialog(pForaelder), m_model(model), m_k(k)
{
    ByggDialog(*this, DLG_TERMIN);
    m_pYdelse = KontrolMedId<QLineEdit>(*this, ID_TERMIN_YDELSE);
    m_pAfdrag = KontrolMedId<QLineEdit>(*this, ID_TERMIN_AFDRAG);
    m_pGebyr = KontrolMedId<QLineEdit>(*this, ID_TERMIN_GEBYR);
    m_pInformation = KontrolMedId<QLineEdit>(*this, ID_TERMIN_INFORMATION);

    const CTermin& t = m_model.m_arrTerminer[m_k];
    KontrolMedId<QLineEdit>(*this, ID_TERMIN_FRA)->setText(QString::fromStdString(t.m_dtFra.Format("%d/%m %Y")));
    KontrolMedId<QLineEdit>(*this, ID_TERMIN_TIL)->setText(QString::fromStdString(t.m_dtTil.Format("%d/%m %Y")));
    Skriv(m_pYdelse, t.m_dYdelse);
    Skriv(m_pAfdrag, t.m_dAfdrag);
    Skriv(m_pGebyr, t.m_dGebyr);
    m_pInformation->setText(QString::fromStdString(t.m_strInformation));
    if (bSerie)
        KontrolMedId<QCheckBox>(*this, ID_TERMIN_SAMME)->setText(
            QString::fromUtf8("&Benyt samme afdrag i resten af lånets løbetid"));

    // Arrows say nothing to a screen reader; it reads what they do.
    auto* pTilYdelse = KontrolMedId<QPushButton>(*this, ID_TERMIN_TIL_YDELSE);
    auto* pTilAfdrag = KontrolMedId<QPushButton>(*this, ID_TERMIN_TIL_AFDRAG);
    pTilYdelse->setAccessibleName(QString::fromUtf8("Beregn ydelsen ud fra afdraget"));
    pTilAfdrag->setAccessibleName(QString::fromUtf8("Beregn afdraget ud fra ydelsen"));
    connect(pTilYdelse, &QPushButton::clicked, this, &CTerminDlg::TilYdelse);
    connect(pTilAfdrag, &QPushButton::clicked, this, &CTerminDlg::TilAfdrag);

    m_arrFokusTab = {
        CFokusTab::Ved(m_pYdelse, [this] { ForladYdelse(); }),
        CFokusTab::Ved(m_pAfdrag, [this] { ForladAfdrag(); }),
        CFokusTab::Ved(m_pGebyr, [this] { Skriv(m_pGebyr, Laes(m_pGebyr)); }),
    };

    // The field a person came to change: the principal of a serial loan,
    // otherwise the payment.
    QLineEdit* pFoerst = bSerie ? m_pAfdrag : m_pYdelse;
    pFoerst->setFocus();
    pFoerst->selectAll();
}

void CTerminDlg::TilbydEkstraAfdrag()
{
    auto* pSamme = KontrolMedId<QCheckBox>(*this, ID_TERMIN_SAMME);
    auto* pKnap = new QPushButton(QString::fromUtf8("&Ekstraordinært afdrag her..."), this);
    pKnap->setObjectName(QStringLiteral("ekstraafdragher"));
    pKnap->setAutoDefault(false);
    const QSize s = pKnap->sizeHint();
    const int nAfstand = pSamme->height() / 2;
    pKnap->setGeometry(pSamme->x(), pSamme->geometry().bottom() + 1 + nAfstand, s.width(), s.height());
    setFixedSize(width(), pKnap->geometry().bottom() + 1 + nAfstand);
    connect(pKnap, &QPushButton::clicked, this, [this] { done(EKSTRA_AFDRAG); });
}

CTerminDlg::~CTerminDlg()
{
    for (QObject* p : m_arrFokusTab) delete p;
}

double CTerminDlg::Laes(QLineEdit* pFelt) const
{
    return LaesBeloeb(pFelt->text().toStdString());
}

void CTerminDlg::Skriv(QLineEdit* pFelt, double x)
{
    // A conversion that divides by a zero interest factor gives no amount;
    // the field keeps what it showed.
    if (!std::isfinite(x)) return;
    pFelt->setText(QString::fromStdString(FormatBeloeb(x)));
}

void CTerminDlg::TilYdelse()
{
    Skriv(m_pYdelse, YdelseForAfdrag(m_model, m_k, Laes(m_pAfdrag)));
}

void CTerminDlg::TilAfdrag()
{
    Skriv(m_pAfdrag, AfdragForYdelse(m_model, m_k, Laes(m_pYdelse)));
}

// Leaving a field converts only what was typed: passing through a field that
// a conversion filled would convert back and could move the other field by
// an øre of rounding.
void CTerminDlg::ForladYdelse()
{
    const bool bRettet = m_pYdelse->isModified();
    Skriv(m_pYdelse, Laes(m_pYdelse));
    if (bRettet) TilAfdrag();
}

void CTerminDlg::ForladAfdrag()
{
    const bool bRettet = m_pAfdrag->isModified();
    Skriv(m_pAfdrag, Laes(m_pAfdrag));
    if (bRettet) TilYdelse();
}

void CTerminDlg::accept()
{
    // The dialog's own focus child: the dialog may not be the active window.
    QWidget* pFokus = focusWidget();
    if (pFokus == m_pYdelse)
        ForladYdelse();
    else if (pFokus == m_pAfdrag)
        ForladAfdrag();
    m_dYdelse = Laes(m_pYdelse);
    m_dAfdrag = Laes(m_pAfdrag);
    m_dGebyr = Laes(m_pGebyr);
    m_strInformation = m_pInformation->text().toStdString();
    m_bSammeForResten = KontrolMedId<QCheckBox>(*this, ID_TERMIN_SAMME)->isChecked();
    QDialog::accept();
}

void CTerminDlg::Overfoer(CTermin& t) const
{
    if (m_dAfdrag >= 0) {
        t.m_dYdelse = m_dYdelse;
        t.m_dAfdrag = m_dAfdrag;
    }
    t.m_dGebyr = m_dGebyr;
    t.m_strInformation = m_strInformation;
}
