#pragma once
// Printing, preview and PDF share one drawing routine: a counting pass, then
// every page laid out from the top and drawn on its own page of the device.

#include <QString>

#include "report/rapport.h"

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

// Draws pages nFra..nTil (nTil 0: to the last) of the report on an active
// painter of enhed, starting a new page between them. Returns the page count.
int TegnRapport(const CRapport& rapport, const CRapportIndstillinger& ind, QPainter& painter,
                QPagedPaintDevice& enhed, int nFra = 1, int nTil = 0);

// The page count on enhed's metrics, with no painter on enhed: a printer's
// count before its print job starts.
int TaelSider(const CRapport& rapport, const CRapportIndstillinger& ind, QPaintDevice& enhed);

// Writes the report as an A4 PDF at strSti, replacing the file only when
// every page is written. false with a Danish message otherwise.
bool SkrivRapportPdf(const CRapport& rapport, const CRapportIndstillinger& ind, const QString& strTitel,
                     const QString& strSti, QString& strFejl);
