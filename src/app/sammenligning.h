#pragma once
// The main window's "Sammenlign..." and "Omlægning...": both span the open
// documents, so the main window (which holds the list of windows) opens
// them and hands them the documents.

class CMainFrame;
class CVisning;

// Opens the compare window on the open documents, or brings it forward.
void VisSammenligning(CMainFrame& ramme);
// Gives an open compare window the documents anew (after a window opened
// or closed, or a schedule changed).
void OpdaterSammenligning(CMainFrame& ramme);
// A form's schedule changes update the compare window.
void FoelgForloeb(CMainFrame& ramme, CVisning& visning);
// Whether the active document is a loan with a schedule.
bool KanOmlaegge(const CMainFrame& ramme);
void VisOmlaegning(CMainFrame& ramme);
