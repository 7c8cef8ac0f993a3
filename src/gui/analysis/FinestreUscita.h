#pragma once
// The windows that show a developed system, opened by their toolbar key from the windows that
// develop one of their own (the crossword, the pyramid receipt): the listing, the sign
// distribution, the system comparison, the win chart and distribution, the spoglio.
#include <QString>
#include <optional>

#include "core/printing/SistemaDaStampare.h"

class QWidget;

namespace zef {

class FinestraPrincipale;

// Opens the output window of key k over genitore; false when k names none of them. The listing
// opens with its fifth choice ticked. The columns are those in memory; their name and forecast are
// the system handed over, or else the current system's.
bool ApriFinestraUscita(FinestraPrincipale& principale, QWidget* genitore, const QString& k,
                        const std::optional<SistemaDaStampare>& sistema = std::nullopt);

}  // namespace zef
