#pragma once
// The prospectus of the system in use, printed to a page recorder as the tabulation window does.
#include <gtest/gtest.h>

#include "core/printing/RegistratorePagine.h"
#include "core/printing/Tabulato.h"
#include "core/state/Stato.h"

namespace zef::test {

inline void StampaProspettoSu(Stato& s, RegistratorePagine& r) {
  ASSERT_TRUE(r.StartDoc(210, 297));
  StatoTabulato t;
  t.DocumentoStampa = &r;
  StampaProspetto(s, t);
  r.EndDoc();
}

}  // namespace zef::test
