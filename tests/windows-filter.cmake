# Tests left out of the Windows run, by name, each with the reason it cannot
# hold there. Everything else runs under Wine as it runs on Linux; tests
# that need POSIX calls to be written at all (permission bits, resource
# limits, fork, named pipes) are compiled on POSIX systems only.
set(KALVO_WINDOWS_FILTER_doc
  # The 100 000-row document: Wine's heap walks a long free list on every
  # allocation and the test takes many minutes there instead of seconds.
  # The limits themselves are checked by the rest of Graenser.
  "Graenser.TheLargestDocumentIsWrittenAndReadInBothFormats"
  # Wine makes no symbolic links ("Function not implemented"), and Windows
  # only with a privilege or in developer mode.
  "Dokumentfil.SavingThroughALinkReplacesTheFileItPointsTo")
set(KALVO_WINDOWS_FILTER_cli
  # kalvo-cli report and chart draw with Qt, and the Windows build has no Qt.
  "RapportCli.*"
  "SammenlignCli.ChartWritesPdfSvgAndPng"
  # Run the program after "ulimit -f", a POSIX shell's file-size limit.
  "Paalidelighed.AFileSizeLimitEndsTheSaveWithItsMessage"
  "Paalidelighed.AFileSizeLimitOnStandardOutputIsReported"
  # Standard output on /dev/full, or closed by the shell (>&-): neither
  # exists on Windows.
  "Paalidelighed.AFailedWriteToStandardOutputIsReported"
  "Paalidelighed.AClosedStandardOutputIsReported")
