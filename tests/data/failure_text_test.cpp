// The words a box gives a failure: the serial port's, the database's and the
// program's files' failures in English and in Spanish with the values they
// name, and the lines on what is wrong in modem.cfg.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "data/failure_text.h"
#include "data/failures.h"
#include "data/language_file.h"
#include "data/modem_config.h"
#include "data/shared_state.h"
#include "platform/db/failures.h"
#include "platform/serial/serial_port.h"
#include "resources/texts.h"
#include "support/temp_dir.h"

namespace tv::test {
namespace {

using data::failureText;
using serial::PortFailure;
using serial::PortFault;

// Runs work and returns whatever it threw, of any type, as an exception_ptr. If work returns
// normally the result is null, and the ASSERT_TRUE in the cases loop then fails that case instead
// of handing failureText a null pointer.
std::exception_ptr thrown(const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// The English a box gives is the failure's own description, for every
// failure of the serial port and the database: the words of the text table
// and those of the service stay one text.
TEST(FailureText, EnglishIsTheFailuresOwnDescription) {
    // Fills every value a port text may name: the port label, a settings string, a list of rates,
    // a count of 7 and EACCES as the system error. Each fault's English and Spanish then have
    // something to put in their places.
    const serial::PortFacts facts{"COM2 (/dev/ttyS1)", "abc,e,7,1", "300, 1200", 7, EACCES};
    // For each PortFault listed, the English must equal what(), and the Spanish must differ from
    // it. A Spanish text left identical to the English makes the EXPECT_NE fail for that fault.
    for (PortFault fault :
         {PortFault::InvalidPortNumber, PortFault::ChangeWhileOpen, PortFault::SettingsForm,
          PortFault::SettingsBaudRate, PortFault::SettingsParity, PortFault::SettingsDataBits,
          PortFault::SettingsStopBitsHalf, PortFault::SettingsStopBits, PortFault::InvalidHandshaking,
          PortFault::InvalidInputLength, PortFault::AlreadyOpen, PortFault::OutputLost, PortFault::DoesNotExist,
          PortFault::CannotOpen, PortFault::NotSerialDevice, PortFault::InUse, PortFault::InUseByProcess,
          PortFault::LockUnreadable, PortFault::StaleLockKept, PortFault::Locked, PortFault::StateUnreadable,
          PortFault::SettingsRefused, PortFault::DeviceLost, PortFault::NotOpen, PortFault::OutputBufferFull}) {
        const PortFailure failure(fault, facts);
        EXPECT_EQ(failureText(failure, "ENGLISH"), failure.what());
        EXPECT_NE(failureText(failure, "SPANISH"), failure.what());
    }
    // SettingsRefused with an empty rate list and zero count and error. The English must still
    // match what() when the facts carry only the refused settings.
    PortFailure rateNotTaken(PortFault::SettingsRefused, {"COM2 (/dev/ttyS1)", "14400,e,7,1", "", 0, 0});
    EXPECT_EQ(failureText(rateNotTaken, "ENGLISH"), rateNotTaken.what());

    using db::DatabaseFault;
    // The same two checks for each listed DatabaseFault, every one built with the table name
    // "GROUPSales".
    for (DatabaseFault fault :
         {DatabaseFault::TableNotFound, DatabaseFault::TableExists, DatabaseFault::NotValidName,
          DatabaseFault::RelatedRecords, DatabaseFault::NoCurrentRecord, DatabaseFault::DuplicateKey,
          DatabaseFault::NullKey, DatabaseFault::FieldTooSmall, DatabaseFault::RecordDeleted,
          DatabaseFault::FieldNotFound, DatabaseFault::NoUpdateInProgress, DatabaseFault::NoTransaction,
          DatabaseFault::TransactionWhileReading, DatabaseFault::NotValidBookmark, DatabaseFault::NotSupported,
          DatabaseFault::ObjectClosed, DatabaseFault::UnrecognizedFormat, DatabaseFault::CannotOpenFile,
          DatabaseFault::NotRegularFile, DatabaseFault::PathNotFound}) {
        const db::DatabaseFailure failure(fault, "GROUPSales");
        EXPECT_EQ(failureText(failure, "ENGLISH"), failure.what());
        EXPECT_NE(failureText(failure, "SPANISH"), failure.what());
    }
    // A database failure built with no table name: its English must also equal what().
    const db::DatabaseFailure noFile(DatabaseFault::UnrecognizedFormat);
    EXPECT_EQ(failureText(noFile, "ENGLISH"), noFile.what());
}

// Failures as the Spanish interface shows them, raised by the code that
// raises them in the program where it can be made to.
TEST(FailureText, SpanishNamesTheSameValues) {
    // modem.cfg holds only two values, so reading it runs out before the third of its eight.
    test::TempDir dir;
    dir.write("modem.cfg", "\"2\",\"19200\"\r\n");
    // lang.dat is made a FIFO, so reading the language word fails because it is not a regular
    // file.
    ASSERT_EQ(::mkfifo((dir / "lang.dat").c_str(), 0600), 0);
    const struct {
        const char* name;
        std::exception_ptr failure;
        std::string spanish;
    } cases[] = {
        {"port number", thrown([] { serial::SerialPort().setCommPort(0); }), "Número de puerto no válido"},
        {"baud rate", thrown([] { serial::SerialPort().setSettings("abc,e,7,1"); }),
         "Configuración de la línea serie no válida \"abc,e,7,1\": los baudios deben ser uno de "},
        {"handshaking", thrown([] { serial::SerialPort().setHandshaking(7); }),
         "Negociación no válida 7: use 0 (ninguna), 1 (XOn/XOff), 2 (RTS/CTS) o 3 (RTS/CTS y XOn/XOff)"},
        {"device missing",
         thrown([&] {
             // The port is built on the temporary folder, and com3 there is a link to a path that
             // does not exist. Opening COM3 fails, and the expected text names the link's target,
             // not the link.
             serial::SerialPort port(dir.path());
             std::filesystem::create_symlink(dir / "gone", dir / "com3");
             port.setCommPort(3);
             port.setPortOpen(true);
         }),
         "COM3 (" + (dir / "gone").string() + ") no existe"},
        {"in use by a process", std::make_exception_ptr(PortFailure(PortFault::InUseByProcess, {.port = "COM2 (/dev/ttyS1)", .count = 812})),
         "COM2 (/dev/ttyS1) está en uso por el proceso 812"},
        {"device lost", std::make_exception_ptr(PortFailure(PortFault::DeviceLost, {.port = "COM2 (/dev/ttyS1)", .systemError = EIO})),
         "COM2 (/dev/ttyS1) dejó de funcionar (Error de entrada/salida); el puerto fue cerrado"},
        {"rate not taken", std::make_exception_ptr(PortFailure(PortFault::SettingsRefused, {.port = "COM2 (/dev/ttyS1)", .value = "14400,e,7,1"})),
         "No se pudo configurar la línea: COM2 (/dev/ttyS1) rechazó 14400,e,7,1: no aceptó los baudios"},
        {"table missing", std::make_exception_ptr(db::tableNotFound("GROUPSales")),
         "La base de datos no encuentra la tabla 'GROUPSales'. Asegúrese de que existe y de que su nombre está bien "
         "escrito."},
        {"engine busy", std::make_exception_ptr(db::DatabaseFailure::engine(5, "database is locked")),
         "La base de datos está ocupada por otro programa (database is locked)"},
        {"engine, other", std::make_exception_ptr(db::DatabaseFailure::engine(1, "near \"x\": syntax error")),
         "La base de datos informó un error: near \"x\": syntax error"},
        {"modem.cfg ends early", thrown([&] {
             // Reading the two-value modem.cfg must fail. The expected Spanish puts the
             // end-of-file text first, then a blank line, then the count of values found.
             data::ModemConfig c;
             data::readModemConfig(c, dir.path());
         }),
         "Se leyó más allá del final del archivo\n\nmodem.cfg tiene 2 de sus 8 valores; termina antes del valor de la "
         "cadena de inicialización."},
        {"file unreadable", thrown([&] { data::readLanguageWord(dir.path()); }),
         "No se puede leer lang.dat: no es un archivo común"},
        {"file not writable",
         std::make_exception_ptr(data::DataFailure(data::DataFault::File, {.file = "modem.cfg",
                                                                          .action = data::FileAction::Write,
                                                                          .systemError = EACCES})),
         "No se puede escribir modem.cfg: Permiso denegado"},
        {"an error the table does not list",
         std::make_exception_ptr(data::DataFailure(data::DataFault::File, {.file = "logfile.dat",
                                                                          .action = data::FileAction::Append,
                                                                          .systemError = ESTALE})),
         "No se puede añadir a logfile.dat: error " + std::to_string(ESTALE) + " del sistema (" +
             std::generic_category().message(ESTALE) + ")"},
        {"database not open", thrown([] { data::SharedState().database(); }),
         "La base de datos quenlo1.mdb no está abierta."},
        {"null", std::make_exception_ptr(data::DataFailure(data::DataFault::InvalidUseOfNull, {})),
         "Uso no válido de Null"},
        {"second copy unsure",
         std::make_exception_ptr(data::DataFailure(
             data::DataFault::FolderNotLockable,
             {.file = "/p/.tessivar.lock",
              .folder = "/p",
              .folderReason = {data::LockReason::Kind::System, ENOLCK},
              .fileReason = {data::LockReason::Kind::OtherUsersFile, 0}})),
         "Tessivar no puede asegurarse de ser la única copia que se ejecuta desde /p: no se puede bloquear ni la "
         "carpeta (error " + std::to_string(ENOLCK) + " del sistema (" + std::generic_category().message(ENOLCK) +
             ")) ni el archivo /p/.tessivar.lock (pertenece a otro usuario). Borre /p/.tessivar.lock o déselo a su "
             "usuario, y asegúrese de que puede leer la carpeta; luego inicie Tessivar de nuevo."},
        {"text the program wrote itself", std::make_exception_ptr(Failure(8011, "ya en español")), "ya en español"},
    };
    // Each case is turned into Spanish text through the exception_ptr overload of failureText.
    for (const auto& c : cases) {
        // Makes a failing EXPECT report the name of the case it came from.
        SCOPED_TRACE(c.name);
        // A null pointer here means the code in that case did not throw.
        ASSERT_TRUE(c.failure);
        const std::string text = failureText(c.failure, "SPANISH");
        // The rates on offer are the system's: the baud rate's text is
        // checked up to them.
        if (std::string(c.name) == "baud rate") {
            // Only the start is compared, because the rates listed after "uno de " come from the
            // system and differ between machines.
            EXPECT_EQ(text.substr(0, c.spanish.size()), c.spanish);
        } else {
            EXPECT_EQ(text, c.spanish);
        }
    }
}

// A failure of taking a modem.cfg item into use: the failure that refused it
// first, its number kept, then the item and its value; a long value is cut
// and control characters do not break the box's lines.
TEST(FailureText, AModemItemFailureNamesTheItemUnderTheCause) {
    // The port refused the value "0"; this failure becomes the cause of the item failure below.
    const auto portRefused =
        std::make_exception_ptr(PortFailure(PortFault::InvalidPortNumber, {.value = "0"}));
    // Port item with no value (nullopt) and the refusal as its cause.
    const data::ModemItemFailure empty(data::ModemItem::CommPort, std::nullopt, portRefused);
    // The item failure reports its cause's number, kInvalidPort, not a number of its own.
    EXPECT_EQ(empty.number(), serial::kInvalidPort);
    // what() is the cause's text, a blank line, then the line on the item: its position (1 of 8),
    // that it is empty, and the values it may take.
    EXPECT_EQ(std::string(empty.what()),
              "Invalid port number\n\nmodem.cfg: the port item (item 1 of 8) is empty; it must be 1, 2, 3 or 4.");
    EXPECT_EQ(failureText(empty, "SPANISH"),
              "Número de puerto no válido\n\nmodem.cfg: el valor del puerto (valor 1 de 8) está vacío; debe ser 1, 2, "
              "3 o 4.");
    // modemConfigProblem gives only the line on modem.cfg, without the cause's text.
    EXPECT_EQ(data::modemConfigProblem(std::make_exception_ptr(empty), "ENGLISH"),
              "modem.cfg: the port item (item 1 of 8) is empty; it must be 1, 2, 3 or 4.");

    // The value is "12\t00" followed by 50 zeros, 55 characters in all. The tab is shown as "?",
    // and the value is cut to 40 characters ("12?00" plus 35 zeros) followed by "...", with the
    // full length 55 in parentheses.
    EXPECT_EQ(data::modemItemText(data::ModemItem::BaudRate, std::string("12\t00") + std::string(50, '0'), "ENGLISH"),
              "modem.cfg: the baud rate item (item 2 of 8) is \"12?00" + std::string(35, '0') + "...\" (55 characters).");
    // Characters, not bytes: an accented letter is one.
    EXPECT_EQ(data::modemItemText(data::ModemItem::DialMode, std::string("TONO") + "\xC3\xA9", "SPANISH"),
              "modem.cfg: el valor del modo de marcado (valor 4 de 8) es \"TONO\xC3\xA9\"; debe ser TONE o PULSE.");
}

// A setting typed with "{1}" in it stays as typed where a text names it.
TEST(FailureText, AValueHoldingAPlaceIsNotFilledAgain) {
    // The "{1}" put in for {0} is not filled a second time, so only the template's own {1} becomes
    // "two".
    EXPECT_EQ(res::fill("{0} and {1}", {"{1}", "two"}), "{1} and two");
    // A place with no value ({2}), one that is not a number ({x}) and an unclosed brace all stay
    // as written.
    EXPECT_EQ(res::fill("{2} {x} {", {"a"}), "{2} {x} {");
    // A typed init string with braces in it comes out unchanged inside the item line.
    EXPECT_EQ(data::modemItemText(data::ModemItem::InitString, std::string("AT{1}{0}"), "ENGLISH"),
              "modem.cfg: the init string item (item 3 of 8) is \"AT{1}{0}\".");
}

// The language of boxes shown before the main window exists, as start-up
// will choose it.
TEST(FailureText, TheInterfaceLanguageBeforeTheMainWindow) {
    // Each lang.dat content, or no file at all, paired with the language start-up must choose.
    const struct {
        // The lang.dat content to write for this case.
        const char* langDat;  // nullptr: no file
        // The language that interfaceLanguage must return for that content.
        const char* language;
    } cases[] = {{nullptr, "ENGLISH"}, {"\"ENGLISH\"\r\n", "ENGLISH"}, {"\"SPANISH\"\r\n", "SPANISH"},
                 {"\"english\"\r\n", "SPANISH"}, {"", "ENGLISH"}, {"\xEF\xBB\xBF\"SPANISH\"\r\n", "SPANISH"}};
    // Per the cases: a missing or empty file gives ENGLISH, and so does "ENGLISH" exactly.
    // Lower-case "english" gives SPANISH, as "SPANISH" does. A UTF-8 byte-order mark before
    // "SPANISH" still gives SPANISH.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.langDat ? c.langDat : "(none)");
        // A fresh folder per case, so no lang.dat is left over from the case before.
        test::TempDir dir;
        // For the nullptr case nothing is written, so the folder has no lang.dat.
        if (c.langDat) dir.write("lang.dat", c.langDat);
        EXPECT_EQ(data::interfaceLanguage(dir.path()), c.language);
    }
    // A lang.dat that cannot be read, here a FIFO, falls back to ENGLISH rather than throwing or
    // waiting on the pipe.
    test::TempDir unreadable;
    ASSERT_EQ(::mkfifo((unreadable / "lang.dat").c_str(), 0600), 0);
    EXPECT_EQ(data::interfaceLanguage(unreadable.path()), "ENGLISH");
}

}  // namespace
}  // namespace tv::test
