// The Cruciverba scheme file: any text either reads as a whole scheme or not at all; what reads
// keeps the rules of a scheme, counts without going out of its tables, and is written back and
// reads again to the same scheme.
#include <cstdint>
#include <string>

#include "Fuzz.h"
#include "core/cruciverba/FileSchema.h"
#include "core/cruciverba/SchemaCruciverba.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  using namespace zef;
  auto p = SchemaDaTesto(std::string(reinterpret_cast<const char*>(dati), n), 48);
  if (!p) return 0;
  fuzz::Verifica(RegoleSchemaRispettate(p->schema), "rules of a scheme");
  StatoCruciverba c = p->schema;
  ContaSistemiCruciverba(c);
  ContaColonneSchema(c);
  auto q = SchemaDaTesto(TestoSchema(p->schema, p->quote), 48);
  fuzz::Verifica(q.has_value(), "scheme written back");
  fuzz::Verifica(q->schema.CelleCruciverba == p->schema.CelleCruciverba &&
                     q->schema.CodiciGaranziaCruciverba == p->schema.CodiciGaranziaCruciverba &&
                     q->schema.GaranzieSistemiCruciverba == p->schema.GaranzieSistemiCruciverba &&
                     q->schema.SelezioneCasuali == p->schema.SelezioneCasuali &&
                     q->schema.ModoImpostazioneCruciverba == p->schema.ModoImpostazioneCruciverba &&
                     q->cursori == p->cursori && q->quote == p->quote,
                 "scheme round trip");
  return 0;
}
