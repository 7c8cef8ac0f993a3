#pragma once
// Registers the condition windows of the positions, shapes and digits in the one opener.
namespace zef {

void RegistraEditoriPosizioniCifre();

}  // namespace zef
