#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "core/TestStato.h"
#include "core/base/Avanzamento.h"
#include "core/base/BloccoCartella.h"
#include "core/base/CartellaDati.h"
#include "core/base/ScritturaSicura.h"
#include "core/printing/ImpostazioniStampa.h"
#include "core/systems/CaricaSistema.h"

extern char** environ;

namespace zef {
namespace {

// A running copy of the helper program on a data folder, talked to through its input and output.
class Copia {
 public:
  Copia(const std::filesystem::path& radice, const char* modo) {
    int dentro[2], fuori[2];
    EXPECT_EQ(::pipe(dentro), 0);
    EXPECT_EQ(::pipe(fuori), 0);
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_adddup2(&azioni, dentro[0], 0);
    posix_spawn_file_actions_adddup2(&azioni, fuori[1], 1);
    posix_spawn_file_actions_addclose(&azioni, dentro[1]);
    posix_spawn_file_actions_addclose(&azioni, fuori[0]);
    const std::string programma = ZEF_PROVA_AVVIO, cartella = radice.string();
    char* argv[] = {const_cast<char*>(programma.c_str()), const_cast<char*>(cartella.c_str()),
                    const_cast<char*>(modo), nullptr};
    EXPECT_EQ(posix_spawn(&pid_, programma.c_str(), &azioni, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&azioni);
    ::close(dentro[0]);
    ::close(fuori[1]);
    ingresso_ = dentro[1];
    uscita_ = ::fdopen(fuori[0], "r");
  }
  ~Copia() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      Fine();
    }
  }
  // The next line it says; empty once it ended.
  std::string Riga() {
    char riga[512];
    if (!std::fgets(riga, sizeof riga, uscita_)) return {};
    std::string r(riga);
    if (!r.empty() && r.back() == '\n') r.pop_back();
    return r;
  }
  void Continua() { EXPECT_EQ(::write(ingresso_, "\n", 1), 1); }
  // Its exit code, -1 when killed.
  int Fine() {
    if (ingresso_ >= 0) ::close(ingresso_);
    ingresso_ = -1;
    if (uscita_) std::fclose(uscita_);
    uscita_ = nullptr;
    int stato = 0;
    ::waitpid(pid_, &stato, 0);
    pid_ = -1;
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
  }
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int ingresso_ = -1;
  std::FILE* uscita_ = nullptr;
};

// Every file under a folder, hidden ones too, by path.
std::map<std::string, std::string> Tutto(const std::filesystem::path& radice) {
  std::map<std::string, std::string> f;
  for (const auto& e : std::filesystem::recursive_directory_iterator(radice)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    f[e.path().lexically_relative(radice).generic_string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return f;
}

// A data folder with the pair that the helper's save replaces.
struct CartellaConCoppia : test::StatoDiProva {
  CartellaConCoppia() : StatoDiProva(Forniti::No) {
    Scrivi("kvz/p.cna", "vecchie colonne");
    Scrivi("kvz/p.sse", "vecchie impostazioni");
  }
};

// A second copy started while the first is half-way through saving a pair ends at once, saying
// so, without touching a file: the first's save then ends whole.
TEST(BloccoCartella, UnaSecondaCopiaNonToccaLaCartella) {
  CartellaConCoppia p;
  Copia prima(p.cartella.Percorso(), "salva");
  ASSERT_EQ(prima.Riga(), "a meta");
  const auto durante = Tutto(p.cartella.Percorso());
  Copia seconda(p.cartella.Percorso(), "attendi");
  const std::string detto = seconda.Riga();
  EXPECT_EQ(seconda.Fine(), 3) << detto;
  EXPECT_EQ(detto.rfind("occupata pid " + std::to_string(prima.Pid()) + " su ", 0), 0u) << detto;
  EXPECT_EQ(Tutto(p.cartella.Percorso()), durante);
  prima.Continua();
  EXPECT_EQ(prima.Fine(), 0);
  EXPECT_EQ(p.Leggi("kvz/p.cna"), "nuove colonne");
  EXPECT_EQ(p.Leggi("kvz/p.sse"), "nuove impostazioni");
  // Nothing of the save is left but the pair and its check values.
  const auto cna = p.s.dati.Percorso("kvz/p.cna");
  for (const auto& e : std::filesystem::directory_iterator(p.s.dati.Percorso("kvz")))
    EXPECT_TRUE(e.path() == cna || e.path().filename() == "p.sse" ||
                e.path() == FileDiControllo(cna))
        << e.path();
  EXPECT_TRUE(std::filesystem::exists(FileDiControllo(cna)));
}

// The lock of a copy that was killed is free: the next copy takes it and puts the folder in
// order, and a copy that ended leaves it free as well.
TEST(BloccoCartella, IlBloccoDiUnaCopiaMortaSiRiprende) {
  CartellaConCoppia p;
  {
    Copia uccisa(p.cartella.Percorso(), "salva");
    ASSERT_EQ(uccisa.Riga(), "a meta");
  }  // killed half-way
  Copia dopo(p.cartella.Percorso(), "attendi");
  EXPECT_EQ(dopo.Riga(), "pronta");
  // Its start-up repair gave the old pair back.
  EXPECT_EQ(p.Leggi("kvz/p.cna"), "vecchie colonne");
  BloccoCartella qui;
  std::string chi;
  EXPECT_EQ(qui.Prendi(p.cartella.Percorso(), &chi), BloccoCartella::Esito::Occupato);
  EXPECT_EQ(chi.rfind("pid " + std::to_string(dopo.Pid()) + " su ", 0), 0u) << chi;
  dopo.Continua();
  EXPECT_EQ(dopo.Fine(), 0);
  EXPECT_EQ(qui.Prendi(p.cartella.Percorso()), BloccoCartella::Esito::Preso);
}

// Whatever happens to the lock file's name while a copy runs, a second copy finds the folder
// held; the first makes the file again at its next save, with its own words in it.
TEST(BloccoCartella, IlBloccoTieneLaCartellaQualunqueNomeAbbiaIlFile) {
  namespace fs = std::filesystem;
  for (const char* caso : {"eliminato", "rinominato", "sostituito"}) {
    SCOPED_TRACE(caso);
    test::CartellaTemporanea dir;
    const fs::path file = dir.Percorso() / kFileBlocco;
    BloccoCartella prima;
    ASSERT_EQ(prima.Prendi(dir.Percorso()), BloccoCartella::Esito::Preso);
    if (std::string(caso) == "eliminato") fs::remove(file);
    if (std::string(caso) == "rinominato") fs::rename(file, dir.Percorso() / "vecchio.blocco");
    if (std::string(caso) == "sostituito") {
      fs::remove(file);
      std::ofstream(file) << "pid 1 su altrove\n";
    }
    BloccoCartella seconda;
    EXPECT_EQ(seconda.Prendi(dir.Percorso()), BloccoCartella::Esito::Occupato);
    EXPECT_TRUE(prima.Verifica());
    std::string chi;
    EXPECT_EQ(seconda.Prendi(dir.Percorso(), &chi), BloccoCartella::Esito::Occupato);
    EXPECT_EQ(chi.rfind("pid " + std::to_string(::getpid()) + " su ", 0), 0u) << chi;
  }
}

// A data folder put back from a backup while a copy runs is another folder: the running copy
// takes it when it is free, and when a second copy got there first, neither its saves nor their
// repair touch what the second one is saving.
TEST(BloccoCartella, UnaCartellaRimessaDaUnaCopiaDiSicurezza) {
  namespace fs = std::filesystem;
  CartellaConCoppia p;
  const fs::path radice = p.cartella.Percorso();
  for (const bool altraPrima : {false, true}) {
    SCOPED_TRACE(altraPrima);
    BloccoCartella prima;
    ASSERT_EQ(prima.Prendi(radice), BloccoCartella::Esito::Preso);
    fs::remove_all(radice.string() + ".vecchia");
    fs::rename(radice, radice.string() + ".vecchia");
    fs::copy(radice.string() + ".vecchia", radice, fs::copy_options::recursive);
    BloccoCartella seconda;
    if (!altraPrima) {
      EXPECT_TRUE(prima.Verifica());
      EXPECT_EQ(seconda.Prendi(radice), BloccoCartella::Esito::Occupato);
      EXPECT_TRUE(ScriviFileSicuro(prima.Strato(), radice / "kvz/p.cna", "vecchie colonne"));
      continue;
    }
    ASSERT_EQ(seconda.Prendi(radice), BloccoCartella::Esito::Preso);
    const fs::path cna = radice / "kvz/p.cna", sse = radice / "kvz/p.sse";
    VersionePrecedente suo(seconda.Strato(), {cna, sse});
    ASSERT_EQ(suo.Errore(), 0);
    ASSERT_TRUE(ScriviFileSicuro(seconda.Strato(), cna, "nuove colonne"));
    const auto durante = Tutto(radice);
    EXPECT_FALSE(prima.Verifica());
    EXPECT_FALSE(ScriviFileSicuro(prima.Strato(), sse, "altre impostazioni"));
    {
      VersionePrecedente mio(prima.Strato(), {cna, sse});
      EXPECT_NE(mio.Errore(), 0);
    }
    EXPECT_EQ(Tutto(radice), durante);
    ASSERT_TRUE(ScriviFileSicuro(seconda.Strato(), sse, "nuove impostazioni"));
    EXPECT_TRUE(suo.Conferma());
    EXPECT_EQ(p.Leggi("kvz/p.sse"), "nuove impostazioni");
  }
  fs::remove_all(radice.string() + ".vecchia");
}

// A save the lock refuses, since another copy now holds the folder, says so and names the
// folder, not "Errore imprevisto N° = 75" as a disk that failed; nothing is written.
TEST(BloccoCartella, UnSalvataggioRifiutatoDalBloccoLoDice) {
  namespace fs = std::filesystem;
  CartellaConCoppia p;
  const fs::path radice = p.cartella.Percorso();
  BloccoCartella prima;
  ASSERT_EQ(prima.Prendi(radice), BloccoCartella::Esito::Preso);
  p.s.dati.UsaStrato(prima.Strato());
  fs::remove_all(radice.string() + ".vecchia");
  fs::rename(radice, radice.string() + ".vecchia");
  fs::copy(radice.string() + ".vecchia", radice, fs::copy_options::recursive);
  BloccoCartella seconda;
  ASSERT_EQ(seconda.Prendi(radice), BloccoCartella::Esito::Preso);
  const auto comEra = Tutto(radice);
  struct Caso {
    const char* nome;
    std::function<bool(Stato&)> salva;
  };
  for (const Caso& c : std::initializer_list<Caso>{
           {"sistema",
            [](Stato& s) {
              s.esecuzione.NomeSistema = "nuovo";
              AvanzamentoMuto av;
              return SalvaSistema(s, av);
            }},
           {"contatore delle giocate", [](Stato& s) { return ScriviNumeroProgressivo(s, 7); }}}) {
    SCOPED_TRACE(c.nome);
    p.avvisi.mostrati.clear();
    EXPECT_FALSE(c.salva(p.s));
    ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
    EXPECT_EQ(p.avvisi.mostrati[0].titolo, "Salvataggio non fatto:");
    EXPECT_EQ(p.avvisi.mostrati[0].righe[1], radice.string());
    EXPECT_EQ(Tutto(radice), comEra);
  }
  p.s.dati.UsaStrato(StratoDisco());
  fs::remove_all(radice.string() + ".vecchia");
}

// A root the program cannot write, with no lock file: the folder is locked all the same.
TEST(BloccoCartella, UnaRadiceDiSolaLettura) {
  namespace fs = std::filesystem;
  if (::geteuid() == 0) GTEST_SKIP() << "root writes in a read-only folder";
  test::CartellaTemporanea dir;
  const fs::path radice = dir.Percorso() / "dati";
  fs::create_directories(radice / "kvz");
  fs::permissions(radice, fs::perms::owner_read | fs::perms::owner_exec);
  BloccoCartella prima, seconda;
  EXPECT_EQ(prima.Prendi(radice), BloccoCartella::Esito::Preso);
  EXPECT_EQ(seconda.Prendi(radice), BloccoCartella::Esito::Occupato);
  fs::permissions(radice, fs::perms::owner_all);
}

// A lock file that is no plain file of the user stops the start with words that name it and say
// what to do; one the user cannot write is made again, so that a second copy names the live
// holder and not a dead one.
TEST(BloccoCartella, FileDiBloccoStrano) {
  namespace fs = std::filesystem;
  for (const char* caso : {"cartella", "collegamento", "altro utente", "sola lettura"}) {
    SCOPED_TRACE(caso);
    test::CartellaTemporanea dir;
    const fs::path file = dir.Percorso() / kFileBlocco;
    const std::string k(caso);
    if (k == "cartella") fs::create_directory(file);
    if (k == "collegamento") fs::create_symlink(dir.Percorso() / "altrove", file);
    if (k == "altro utente") {
      std::ofstream(file) << "x";
      // Only root can give a file away.
      if (::chown(file.c_str(), 65534, 65534) != 0) continue;
    }
    if (k == "sola lettura") {
      std::ofstream(file) << "pid 999999 su morto\n";
      fs::permissions(file, fs::perms::owner_read);
    }
    BloccoCartella prima, seconda;
    std::string chi;
    if (k != "sola lettura") {
      EXPECT_EQ(prima.Prendi(dir.Percorso(), &chi), BloccoCartella::Esito::Errore);
      EXPECT_NE(chi.find(file.string()), std::string::npos) << chi;
      EXPECT_NE(chi.find("eliminarlo"), std::string::npos) << chi;
      continue;
    }
    ASSERT_EQ(prima.Prendi(dir.Percorso()), BloccoCartella::Esito::Preso);
    EXPECT_EQ(seconda.Prendi(dir.Percorso(), &chi), BloccoCartella::Esito::Occupato);
    EXPECT_EQ(chi.rfind("pid " + std::to_string(::getpid()) + " su ", 0), 0u) << chi;
  }
}

}  // namespace
}  // namespace zef
