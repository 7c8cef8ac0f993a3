#pragma once
// Registers in the opener of the condition editors the filter-column window and the windows of
// the digit and decade conditions 45..47, 62, 79 and 88..99.
namespace zef {

void RegistraEditoriCifreEFiltri();

}  // namespace zef
