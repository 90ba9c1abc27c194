#include "app/veboapp.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QSettings>
#include <clocale>

#include "app/childframe.h"
#include "app/enkeltinstans.h"
#include "app/mainframe.h"
#include "app/nytdokumentdlg.h"
#include "doc/dokumentfil.h"
#include "doc/vebodoc.h"
#include "res/strenge.h"

namespace {

CVeboApp* g_pInstans = nullptr;

// Whether strSti is a file that can be opened for reading.
bool KanAabnes(const QString& strSti)
{
    QFile fil(strSti);
    return QFileInfo(strSti).isFile() && fil.open(QIODevice::ReadOnly);
}

// Annuity and serial by their codes; anything else opens as leasing.
int ArtForKode(int nType)
{
    return nType == CVeboDoc::annuitet || nType == CVeboDoc::serie ? nType : static_cast<int>(CVeboDoc::leasing);
}

} // namespace

CVeboApp::CVeboApp(QString strInstans, QObject* pForaelder)
    : QObject(pForaelder), m_pEnkelt(std::make_unique<CEnkeltInstans>(std::move(strInstans)))
{
    g_pInstans = this;
}

CVeboApp::~CVeboApp()
{
    m_pHoved.reset();
    if (g_pInstans == this) g_pInstans = nullptr;
}

CVeboApp* CVeboApp::Instans()
{
    return g_pInstans;
}

bool CVeboApp::Start(const QStringList& arrFiler)
{
    // Absolute, so that the copy they may be handed to finds them whatever
    // folder it runs in.
    QStringList arrAbsolutte;
    for (const QString& strFil : arrFiler) arrAbsolutte << QFileInfo(strFil).absoluteFilePath();
    if (!m_pEnkelt->Start(arrAbsolutte)) return false;

    // Qt adopted the desktop's locale when the application object was made;
    // the C library's number conversions must keep "." as the decimal point
    // so amounts and rates read and show the same on a Danish desktop.
    std::setlocale(LC_NUMERIC, "C");

    LaesIndstillinger();
    m_arrTyper = StandardDokumentTyper();

    m_pHoved = std::make_unique<CMainFrame>(*this);
    connect(m_pEnkelt.get(), &CEnkeltInstans::KaldFrem, this, &CVeboApp::AabnFraAndenKopi);

    if (m_indstillinger.m_bMaximizeWindow)
        m_pHoved->showMaximized();
    else
        m_pHoved->show();

    // Files named on the command line open in place of the last one used;
    // when none of them opens, the start goes on as without them.
    CChildFrame* pAabnet = nullptr;
    for (const QString& strFil : arrAbsolutte) {
        if (CChildFrame* p = OpenDocumentFile(strFil)) pAabnet = p;
    }
    if (!pAabnet && !m_arrSidste.isEmpty() && !m_arrSidste.first().isEmpty())
        pAabnet = OpenDocumentFile(m_arrSidste.first(), false);
    if (!pAabnet) FilNy();
    return true;
}

void CVeboApp::AabnFraAndenKopi(const QStringList& arrFiler)
{
    if (!m_pHoved) return;
    m_pHoved->KomFrem();
    for (const QString& strFil : arrFiler) OpenDocumentFile(strFil);
}

void CVeboApp::LaesIndstillinger()
{
    QSettings s(INDST_ORGANISATION, INDST_PROGRAM);
    m_indstillinger.Laes(s);
    m_arrSidste = LaesSidsteFiler(s);
}

void CVeboApp::GemIndstillinger()
{
    QSettings s(INDST_ORGANISATION, INDST_PROGRAM);
    m_indstillinger.Skriv(s);
}

CRapportIndstillinger CVeboApp::RapportIndstillinger() const
{
    return m_indstillinger;
}

void CVeboApp::GemSidsteFiler()
{
    QSettings s(INDST_ORGANISATION, INDST_PROGRAM);
    SkrivSidsteFiler(s, m_arrSidste);
    emit SidsteFilerAendret();
}

void CVeboApp::TilfoejSidsteFil(const QString& strSti)
{
    QStringList arr = m_arrSidste;
    arr.removeAll(strSti);
    arr.prepend(strSti);
    while (arr.size() > ANTAL_SIDSTE_FILER) arr.removeLast();
    if (arr == m_arrSidste) return;
    m_arrSidste = arr;
    GemSidsteFiler();
}

void CVeboApp::FjernSidsteFil(const QString& strSti)
{
    if (m_arrSidste.removeAll(strSti) == 0) return;
    GemSidsteFiler();
}

const CDokumentType& CVeboApp::TypeForKode(int nType) const
{
    for (const CDokumentType& type : m_arrTyper)
        if (type.m_nType == nType) return type;
    return m_arrTyper.front();
}

CChildFrame* CVeboApp::VisDokument(std::unique_ptr<CVeboDoc> pDoc, int nType)
{
    auto* pVindue = new CChildFrame(std::move(pDoc), TypeForKode(nType));
    connect(pVindue, &CChildFrame::Gemt, this, &CVeboApp::TilfoejSidsteFil);
    connect(pVindue, &CChildFrame::Fejl, this, &CVeboApp::VisFejl);
    m_pHoved->TilfoejVindue(pVindue);
    return pVindue;
}

CChildFrame* CVeboApp::NytDokument(int nType)
{
    return VisDokument(std::make_unique<CVeboDoc>(), ArtForKode(nType));
}

CChildFrame* CVeboApp::AabentVindue(const QString& strSti) const
{
    if (!m_pHoved) return nullptr;
    // The same file reached by another spelling (a link, "..") is the same
    // document; a path that does not exist is compared as written.
    auto noegle = [](const QString& sti) {
        const QFileInfo info(sti);
        const QString strKanonisk = info.canonicalFilePath();
        return strKanonisk.isEmpty() ? info.absoluteFilePath() : strKanonisk;
    };
    const QString strSoeg = noegle(strSti);
    for (CChildFrame* pVindue : m_pHoved->Vinduer()) {
        const std::string& strDok = pVindue->Dokument().m_strSti;
        if (!strDok.empty() && noegle(QString::fromStdString(strDok)) == strSoeg) return pVindue;
    }
    return nullptr;
}

CChildFrame* CVeboApp::OpenDocumentFile(const QString& strSti, bool bMeldFejl)
{
    const QString sti = QFileInfo(strSti).absoluteFilePath();
    if (CChildFrame* pAaben = AabentVindue(sti)) {
        m_pHoved->VisVindue(pAaben);
        TilfoejSidsteFil(QString::fromStdString(pAaben->Dokument().m_strSti));
        return pAaben;
    }
    // A file that is not there, or cannot be opened, gets its own message;
    // what is in it is the reader's to judge.
    if (!KanAabnes(sti)) {
        if (bMeldFejl) VisFejl(QStringLiteral("Filen %1 findes ikke eller kan ikke åbnes.").arg(sti));
        return nullptr;
    }
    auto pDoc = std::make_unique<CVeboDoc>();
    std::string strFejl;
    if (!LaesDokument(sti.toStdString(), *pDoc, strFejl)) {
        // Several files may be opened at once (a drop, the command line):
        // the message says which one it is about.
        QString strBesked = QString::fromStdString(strFejl);
        if (!strBesked.contains(sti)) strBesked = QStringLiteral("Filen %1 kan ikke åbnes: %2").arg(sti, strBesked);
        VisFejl(strBesked);
        return nullptr;
    }
    // The reader has put the file's kind in the document (a .kv file's first
    // four bytes, a JSON file's "type").
    const int nType = pDoc->m_nType;
    CChildFrame* pVindue = VisDokument(std::move(pDoc), ArtForKode(nType));
    TilfoejSidsteFil(sti);
    return pVindue;
}

CChildFrame* CVeboApp::FilNy()
{
    CNytDokumentDlg dlg(m_pHoved.get());
    if (dlg.exec() != QDialog::Accepted) return nullptr;
    return NytDokument(dlg.Valgt());
}

void CVeboApp::FilAabn()
{
    QString sti = QFileDialog::getOpenFileName(m_pHoved.get(), QStringLiteral("Åbn"), QString(),
        QStringLiteral("%1;;Alle filer (*)").arg(QLatin1String(STR_FILFILTER)));
    if (!sti.isEmpty()) OpenDocumentFile(sti);
}

QPrinter& CVeboApp::Printer()
{
    if (!m_pPrinter) m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_pPrinter;
}

void CVeboApp::VisFejl(const QString& strTekst)
{
    QMessageBox boks(QMessageBox::Warning, QStringLiteral("Fejl"), strTekst, QMessageBox::Ok, m_pHoved.get());
    boks.exec();
}
