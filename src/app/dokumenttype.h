#pragma once
// A document type: a kind of contract, the view that shows it and the
// prefix of its window title. All three share the ".kv" file type.

#include <QString>
#include <functional>
#include <vector>

class CVeboDoc;
class CVisning;
class QWidget;

struct CDokumentType {
    int m_nType;                // the document's type code: 2 annuity, 1 leasing, 3 serial
    QString m_strPrefix;        // "Annuitetslån - " …
    std::function<CVisning*(CVeboDoc&, QWidget*)> m_lavVisning;
};

// In the order they are registered: annuity, leasing, serial.
std::vector<CDokumentType> StandardDokumentTyper();
