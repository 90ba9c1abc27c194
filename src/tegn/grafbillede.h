#pragma once
// A document's chart page as a file: PDF (an A4 page in landscape), SVG or
// PNG by the name's extension, drawn by the one chart routine
// (TegnGrafside) on the surface that fits the file.

#include <QString>

class CVeboDoc;
struct CRapportIndstillinger;

// Replaces the file only when it is written completely. false with a
// Danish message otherwise.
bool SkrivGrafFil(const CVeboDoc& doc, const CRapportIndstillinger& ind, const QString& strTitel,
                  const QString& strSti, QString& strFejl);
