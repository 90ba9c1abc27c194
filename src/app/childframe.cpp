/*
 * Implements the document window. The constructor builds the view through the type's factory,
 * feeds the view's change reports into the undo history and lets the history's changes refresh the
 * title. Saving runs Gem, then GemSom when there is no path yet, then GemTil, which writes the
 * file and clears the modified flag. Closing goes through GemAendringer, which may save first or
 * keep the window open.
 */
#include "app/childframe.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "app/fortrydelse.h"
#include "ui/visning.h"
#include "doc/dokumentfil.h"
#include "doc/vebodoc.h"
#include "res/strenge.h"

CChildFrame::CChildFrame(std::unique_ptr<CVeboDoc> pDoc, const CDokumentType& type, QWidget* pForaelder)
    : QMdiSubWindow(pForaelder), m_pDoc(std::move(pDoc)), m_type(type)
{
    // Closing deletes the frame, and with it the document and the history it owns through
    // unique_ptr.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(qApp->windowIcon());
    // The factory makes the view as a child of this frame, and setWidget puts it inside, so the
    // raw m_pVisning lives as long as the frame's QWidget part.
    m_pVisning = m_type.m_lavVisning(*m_pDoc, this);
    setWidget(m_pVisning);
    // The frame is no stop of Tab's: the keys go round the form's fields.
    setFocusPolicy(Qt::ClickFocus);
    m_pFortrydelse = std::make_unique<CFortrydelse>(*m_pDoc);
    // These two callbacks give the history the view's VisIgen and Markering, so undo and redo can
    // show a row again and read the selected row.
    m_pFortrydelse->m_visIgen = [this](int nRaekke) { m_pVisning->VisIgen(nRaekke); };
    m_pFortrydelse->m_valgtRaekke = [this] { return m_pVisning->Markering(); };
    // Each change the view reports, with a text naming the action, is passed to the history as a
    // step.
    connect(m_pVisning, &CVisning::DokumentAendret, m_pFortrydelse.get(),
        [this](const QString& strHandling) { m_pFortrydelse->Aendret(strHandling); });
    connect(m_pFortrydelse.get(), &CFortrydelse::HistorikAendret, this, &CChildFrame::OpdaterTitel);
    // The title is set once here; after that it follows every HistorikAendret.
    OpdaterTitel();
}

CChildFrame::~CChildFrame()
{
    // The view goes with the QWidget part, after the history: it must not
    // report to it any more.
    disconnect(m_pVisning, nullptr, m_pFortrydelse.get(), nullptr);
}

void CChildFrame::BegyndHistorik()
{
    m_pFortrydelse->Begynd();
}

QString CChildFrame::Navn() const
{
    // For example, the prefix "Annuitetslån - " and the title "Lån1" give "Annuitetslån - Lån1".
    return m_type.m_strPrefix + QString::fromStdString(m_pDoc->Titel());
}

void CChildFrame::OpdaterTitel()
{
    // Qt shows "*" for "[*]" while the window is modified; a "[*]" of the
    // name itself is doubled to stay text.
    QString strNavn = Navn();
    // A name "a[*]b" becomes the title "a[*][*]b[*]", so only the final placeholder acts as the
    // modified marker.
    strNavn.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    setWindowTitle(strNavn + QLatin1String("[*]"));
    setWindowModified(m_pDoc->m_bAendret);
}

QString CChildFrame::VistTitel() const
{
    // The star is built here because windowTitle() still holds the "[*]" placeholders.
    return Navn() + (isWindowModified() ? QLatin1String("*") : QLatin1String(""));
}

bool CChildFrame::Gem()
{
    // An empty path means the document has never been saved, so the user must pick a name.
    if (m_pDoc->m_strSti.empty()) return GemSom();
    return GemTil(QString::fromStdString(m_pDoc->m_strSti));
}

bool CChildFrame::GemSom()
{
    QString start = QString::fromStdString(m_pDoc->m_strSti);
    // A document with no path suggests its title plus ".kv" as the file name.
    if (start.isEmpty()) start = QString::fromStdString(m_pDoc->Titel()) + QLatin1String(STR_ENDELSE);
    QString sti = QFileDialog::getSaveFileName(this, QStringLiteral("Gem som"), start,
        QStringLiteral("%1;;Alle filer (*)").arg(QLatin1String(STR_FILFILTER)));
    // An empty result means the dialog was cancelled: nothing is written and the caller gets
    // false.
    if (sti.isEmpty()) return false;
    // "Budget" becomes "Budget.kv", while "Budget.txt" keeps its own suffix.
    if (QFileInfo(sti).suffix().isEmpty()) sti += QLatin1String(STR_ENDELSE);
    return GemTil(sti);
}

bool CChildFrame::GemTil(const QString& strSti)
{
    // FoerGem and Registrer run before writing, so whatever they update is in the file.
    m_pVisning->FoerGem();
    m_pFortrydelse->Registrer();
    // The path is stored absolute, so the comparison below and the Gemt signal see one form of it.
    const std::string sti = QFileInfo(strSti).absoluteFilePath().toStdString();
    std::string strFejl;
    // On failure the path, the modified flag and the title stay as they were, and the message goes
    // out through Fejl.
    if (!GemDokument(sti, *m_pDoc, strFejl)) {
        emit Fejl(QString::fromStdString(strFejl));
        return false;
    }
    // This is true only when a document that already had a path is written under a different one.
    // A first save counts as false.
    const bool bNyFil = !m_pDoc->m_strSti.empty() && m_pDoc->m_strSti != sti;
    m_pDoc->m_strSti = sti;
    m_pDoc->m_bAendret = false;
    m_pFortrydelse->Gemt(bNyFil);
    OpdaterTitel();
    emit Gemt(QString::fromStdString(sti));
    return true;
}

bool CChildFrame::GemAendringer()
{
    // An unmodified document may close without asking.
    if (!m_pDoc->m_bAendret) return true;
    QMessageBox boks(QMessageBox::Warning, QLatin1String(STR_PROGRAM),
        QStringLiteral("Vil du gemme ændringerne i %1?").arg(QString::fromStdString(m_pDoc->Titel())),
        QMessageBox::NoButton, this);
    QPushButton* pJa = boks.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* pNej = boks.addButton(QStringLiteral("&Nej"), QMessageBox::NoRole);
    QPushButton* pAfbryd = boks.addButton(QStringLiteral("&Afbryd"), QMessageBox::RejectRole);
    // Enter means save, and Escape cancels the close.
    boks.setDefaultButton(pJa);
    boks.setEscapeButton(pAfbryd);
    boks.exec();
    if (boks.clickedButton() == pNej) return true;
    // A failed or cancelled save also keeps the window open.
    if (boks.clickedButton() == pJa) return Gem();
    // Afbryd or Escape leaves the window open.
    return false;
}

void CChildFrame::closeEvent(QCloseEvent* pHaendelse)
{
    if (!GemAendringer()) {
        // Ignoring the event keeps the window, the document and the history alive.
        pHaendelse->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(pHaendelse);
}
