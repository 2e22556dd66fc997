/*
 * Turns the failures the program raises into the words a box shows, in the language the caller
 * names. failureText finds a failure's kind by dynamic cast, or by rethrowing a stored
 * exception_ptr, and hands it to one wording function per source: the serial port, the database,
 * the program's files and modem.cfg's items. Each wording function picks a bilingual text from the
 * table by the failure's fault and fills it with the values the failure names. DataFailure and
 * ModemItemFailure are built here with an English description and a number derived from their
 * facts, so the same facts can be worded again later in another language. An exception of no known
 * kind is shown by its own what().
 */
#include "data/failure_text.h"

#include <initializer_list>
#include <system_error>
#include <utility>

#include "data/failures.h"
#include "data/file_io.h"
#include "data/language_file.h"
#include "platform/db/failures.h"
#include "platform/forms/runtime.h"
#include "platform/serial/port_failure.h"
#include "resources/texts.h"

namespace tv::data {

namespace {

namespace fx = res::failures;

// Returns the table's text in the chosen language with `values` put into it in order; every
// wording below goes through this helper.
std::string say(const res::Bilingual& text, std::string_view language,
                std::initializer_list<std::string_view> values = {}) {
    return res::fill(res::pick(text, language), values);
}

std::string number(long long n) { return std::to_string(n); }

// ---- the serial port

std::string portText(const serial::PortFailure& failure, std::string_view language) {
    using serial::PortFault;
    namespace tx = fx::serial;
    // v holds every value a port failure can name, and each case passes only those its text uses.
    const serial::PortFacts& v = failure.facts();
    // The settings faults share one opening sentence naming the refused value, followed by the
    // reason that belongs to each fault.
    const auto settings = [&](const res::Bilingual& reason, std::initializer_list<std::string_view> values = {}) {
        return say(tx::InvalidSettings, language, {v.value}) + say(reason, language, values);
    };
    const auto system = [&] { return systemErrorText(v.systemError, language); };
    switch (failure.fault()) {
        case PortFault::InvalidPortNumber: return say(tx::InvalidPortNumber, language);
        case PortFault::ChangeWhileOpen: return say(tx::ChangeWhileOpen, language, {v.port});
        case PortFault::SettingsForm: return settings(tx::SettingsForm);
        case PortFault::SettingsBaudRate: return settings(tx::SettingsBaudRate, {v.detail});
        case PortFault::SettingsParity: return settings(tx::SettingsParity);
        case PortFault::SettingsDataBits: return settings(tx::SettingsDataBits);
        case PortFault::SettingsStopBitsHalf: return settings(tx::SettingsStopBitsHalf);
        case PortFault::SettingsStopBits: return settings(tx::SettingsStopBits);
        case PortFault::InvalidHandshaking: return say(tx::InvalidHandshaking, language, {v.value});
        case PortFault::InvalidInputLength: return say(tx::InvalidInputLength, language, {v.value});
        case PortFault::AlreadyOpen: return say(tx::AlreadyOpen, language, {v.port});
        case PortFault::OutputLost: return say(tx::OutputLost, language, {v.port, number(v.count)});
        case PortFault::DoesNotExist: return say(tx::DoesNotExist, language, {v.port});
        case PortFault::CannotOpen: return say(tx::CannotOpen, language, {v.port, system()});
        case PortFault::NotSerialDevice: return say(tx::NotSerialDevice, language, {v.port});
        case PortFault::InUse: return say(tx::InUse, language, {v.port});
        case PortFault::InUseByProcess: return say(tx::InUseByProcess, language, {v.port, number(v.count)});
        case PortFault::LockUnreadable: return say(tx::LockUnreadable, language, {v.port, v.detail});
        case PortFault::StaleLockKept: return say(tx::StaleLockKept, language, {v.port, v.detail, system()});
        case PortFault::Locked: return say(tx::Locked, language, {v.port, v.detail});
        case PortFault::StateUnreadable: return say(tx::StateUnreadable, language, {v.port, system()});
        // When no system error was recorded (systemError 0), the RateNotTaken text takes the place
        // of the system's reason as the third value.
        case PortFault::SettingsRefused:
            return say(tx::SettingsRefused, language,
                       {v.port, v.value, v.systemError != 0 ? system() : say(tx::RateNotTaken, language)});
        case PortFault::DeviceLost: return say(tx::DeviceLost, language, {v.port, system()});
        case PortFault::NotOpen: return say(tx::NotOpen, language);
        case PortFault::OutputBufferFull: return say(tx::OutputBufferFull, language, {v.port, number(v.count)});
    }
    // A fault value outside the switch falls back to the failure's own description, which is not
    // worded in the chosen language.
    return failure.description();
}

// ---- the database

std::string engineText(const db::DatabaseFailure& failure, std::string_view language) {
    namespace tx = fx::database;
    // The engine's own codes are its primary result codes, below 256.
    const res::Bilingual* meaning = &tx::Engine;
    // Several engine codes share one text: 5 and 6 both say busy, and 11 and 26 both say corrupt.
    // Any code not listed keeps the general Engine text, and every choice is filled with the
    // failure's name.
    switch (failure.number()) {
        case 5:   // busy
        case 6:   // locked
            meaning = &tx::EngineBusy;
            break;
        case 8: meaning = &tx::EngineReadOnly; break;
        case 10: meaning = &tx::EngineDiskError; break;
        case 11:  // corrupt
        case 26:  // not a database
            meaning = &tx::EngineCorrupt;
            break;
        case 13: meaning = &tx::EngineFull; break;
        case 14: meaning = &tx::EngineCannotOpen; break;
        default: break;
    }
    return say(*meaning, language, {failure.name()});
}

std::string databaseText(const db::DatabaseFailure& failure, std::string_view language) {
    using db::DatabaseFault;
    namespace tx = fx::database;
    const std::string& name = failure.name();
    switch (failure.fault()) {
        case DatabaseFault::TableNotFound: return say(tx::TableNotFound, language, {name});
        case DatabaseFault::TableExists: return say(tx::TableExists, language, {name});
        case DatabaseFault::NotValidName: return say(tx::NotValidName, language, {name});
        case DatabaseFault::RelatedRecords: return say(tx::RelatedRecords, language, {name});
        case DatabaseFault::NoCurrentRecord: return say(tx::NoCurrentRecord, language);
        case DatabaseFault::DuplicateKey: return say(tx::DuplicateKey, language);
        case DatabaseFault::NullKey: return say(tx::NullKey, language);
        case DatabaseFault::FieldTooSmall: return say(tx::FieldTooSmall, language);
        case DatabaseFault::RecordDeleted: return say(tx::RecordDeleted, language);
        case DatabaseFault::FieldNotFound: return say(tx::FieldNotFound, language);
        case DatabaseFault::NoUpdateInProgress: return say(tx::NoUpdateInProgress, language);
        case DatabaseFault::NoTransaction: return say(tx::NoTransaction, language);
        case DatabaseFault::TransactionWhileReading: return say(tx::TransactionWhileReading, language);
        case DatabaseFault::NotValidBookmark: return say(tx::NotValidBookmark, language);
        case DatabaseFault::NotSupported: return say(tx::NotSupported, language);
        case DatabaseFault::ObjectClosed: return say(tx::ObjectClosed, language);
        case DatabaseFault::UnrecognizedFormat:
            // With no name, the text that names no file is chosen, so the box never shows an empty
            // name.
            return name.empty() ? say(tx::UnrecognizedFormat, language) : say(tx::UnrecognizedFormatOf, language, {name});
        case DatabaseFault::CannotOpenFile: return say(tx::CannotOpenFile, language, {name});
        case DatabaseFault::NotRegularFile: return say(tx::NotRegularFile, language, {name});
        case DatabaseFault::PathNotFound: return say(tx::PathNotFound, language, {name});
        // Engine faults are worded by their result code rather than by their fault.
        case DatabaseFault::Engine: return engineText(failure, language);
    }
    return failure.description();
}

// ---- the program's files

std::string lockReasonText(const LockReason& reason, std::string_view language) {
    namespace tx = fx::files;
    switch (reason.kind) {
        // System, and any kind not listed, falls through to the system's reason for the recorded
        // error number.
        case LockReason::Kind::System: break;
        case LockReason::Kind::SymbolicLink: return say(tx::SymbolicLink, language);
        case LockReason::Kind::Folder: return say(tx::Folder, language);
        case LockReason::Kind::NotRegularFile: return say(tx::NotRegularFile, language);
        case LockReason::Kind::OtherUsersFile: return say(tx::OtherUsersFile, language);
    }
    return systemErrorText(reason.systemError, language);
}

const res::Bilingual& actionText(FileAction action) {
    namespace tx = fx::files;
    switch (action) {
        // Read, and any action not listed, gives the cannot-read sentence.
        case FileAction::Read: break;
        case FileAction::Write: return tx::CannotWrite;
        case FileAction::Append: return tx::CannotAppend;
        case FileAction::Follow: return tx::CannotFollow;
        case FileAction::Delete: return tx::CannotDelete;
        case FileAction::Clear: return tx::CannotClear;
    }
    return tx::CannotRead;
}

// The line on a modem.cfg that ends after `held` of its items.
std::string endsEarlyText(std::size_t held, std::string_view language) {
    // Names the first item the line lacks: after `held` items the next one is kItemNames[held], so
    // held 3 gives the fourth item's name. A count at or past kModemItemCount is clamped to the
    // last name, which keeps the index in range.
    const std::size_t missing = held < kModemItemCount ? held : kModemItemCount - 1;
    return say(fx::modem_cfg::EndsEarly, language,
               {number(static_cast<long long>(held)), res::pick(fx::modem_cfg::kItemNames[missing], language)});
}

// An exact comparison with the bare file name, the form throwFileFailure stores (filename() only).
bool isModemConfig(const DataFacts& facts) { return facts.file == kModemConfigFileName; }

std::string dataText(DataFault fault, const DataFacts& v, std::string_view language) {
    namespace tx = fx::files;
    switch (fault) {
        case DataFault::File:
            // The action picks the sentence. Its second value is the not-a-regular-file text when
            // systemError carries kNotRegularFile, else the system's reason for the error.
            return say(actionText(v.action), language,
                       {v.file, v.systemError == kNotRegularFile ? say(tx::NotRegularFile, language)
                                                                 : systemErrorText(v.systemError, language)});
        case DataFault::FileTooLarge: return say(tx::TooLarge, language, {v.file});
        case DataFault::InputPastEnd: {
            std::string text = say(tx::InputPastEnd, language);
            // For modem.cfg, the general end-of-file text is followed by the line naming the first
            // item the file did not hold.
            if (isModemConfig(v)) text += "\n\n" + endsEarlyText(v.count, language);
            return text;
        }
        case DataFault::DatabaseNotOpen: return say(tx::DatabaseNotOpen, language, {v.file});
        case DataFault::InvalidUseOfNull: return say(tx::InvalidUseOfNull, language);
        case DataFault::FolderNotLockable:
            return say(tx::FolderNotLockable, language,
                       {v.folder, lockReasonText(v.folderReason, language), v.file,
                        lockReasonText(v.fileReason, language)});
        case DataFault::PartlyAppended:
            return say(tx::PartlyAppended, language,
                       {v.file, systemErrorText(v.systemError, language), systemErrorText(v.cutError, language)});
    }
    return say(tx::InvalidUseOfNull, language);
}

// Gives the number the windows know. For File and PartlyAppended it follows the error through
// fileFailureNumber, so ENOSPC gives 61 and EACCES 70. The not-regular marker and an unlockable
// folder both give 75.
int dataNumber(DataFault fault, const DataFacts& facts) {
    switch (fault) {
        case DataFault::File:
            return facts.systemError == kNotRegularFile ? kFailureFileAccess : fileFailureNumber(facts.systemError);
        case DataFault::FileTooLarge: return kFailureFileTooLarge;
        case DataFault::InputPastEnd: return kFailureInputPastEnd;
        case DataFault::DatabaseNotOpen: return kFailureDatabaseNotOpen;
        case DataFault::InvalidUseOfNull: return kFailureInvalidUseOfNull;
        case DataFault::FolderNotLockable: return kFailureFileAccess;
        case DataFault::PartlyAppended: return fileFailureNumber(facts.systemError);
    }
    return kFailureFileAccess;
}

// ---- modem.cfg's items

// A value as a line shows it: between quotes, control characters as '?',
// and a long one cut after its first characters with its length told.
std::string shownValue(const std::string& value, std::string_view language) {
    // Counts characters, not bytes: a byte starts a character unless it is a UTF-8 continuation
    // byte. So the continuation bytes of the 40th character are still kept, while every byte from
    // the 41st character on is dropped but still counted toward the length told.
    constexpr std::size_t kShown = 40;
    std::string shown;
    std::size_t characters = 0;
    for (char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        const bool starts = (byte & 0xC0) != 0x80;
        if (starts) ++characters;
        if (characters > kShown) continue;
        // Bytes below 0x20 and DEL become '?', so a control byte shows as a visible mark inside
        // the one line.
        shown += (byte < 0x20 || byte == 0x7F) ? '?' : c;
    }
    if (characters <= kShown) return say(fx::modem_cfg::Quoted, language, {shown});
    // For example, a value of 50 characters shows its first 40 and the count 50.
    return say(fx::modem_cfg::Cut, language, {shown, number(static_cast<long long>(characters))});
}

std::string modemItemFailureText(ModemItem item, const OptionalText& value, const std::exception_ptr& cause,
                                 std::string_view language) {
    // The cause's own wording comes first, then a blank line, then the line naming the item and
    // what it holds.
    return failureText(cause, language) + "\n\n" + modemItemText(item, value, language);
}

// Returns the cause's number when it is one of the program's Failures; any other exception gives
// 0.
int numberOf(const std::exception_ptr& cause) {
    try {
        std::rethrow_exception(cause);
    } catch (const Failure& failure) {
        return failure.number();
    } catch (...) {
    }
    return 0;
}

}  // namespace

// The base Failure is built from dataNumber and dataText before facts_ takes the moved facts, so
// both still read them whole. The stored English text serves only as the description, since
// failureText words the same fault and facts again in the language of the moment.
DataFailure::DataFailure(DataFault fault, DataFacts facts)
    : Failure(dataNumber(fault, facts), dataText(fault, facts, kEnglish)), fault_(fault), facts_(std::move(facts)) {}

// As with DataFailure, the base is built from value and cause before they are moved into the
// members. It takes the cause's number.
ModemItemFailure::ModemItemFailure(ModemItem item, OptionalText value, std::exception_ptr cause)
    : Failure(numberOf(cause), modemItemFailureText(item, value, cause, kEnglish)),
      item_(item),
      value_(std::move(value)),
      cause_(std::move(cause)) {}

// The casts are tried in this order: ModemItemFailure, then port, database and data failures, and
// the first match words the failure. Any other exception is shown by its what(), the description
// it was raised with.
std::string failureText(const std::exception& failure, std::string_view languageWord) {
    if (const auto* f = dynamic_cast<const ModemItemFailure*>(&failure))
        return modemItemFailureText(f->item(), f->value(), f->cause(), languageWord);
    if (const auto* f = dynamic_cast<const serial::PortFailure*>(&failure)) return portText(*f, languageWord);
    if (const auto* f = dynamic_cast<const db::DatabaseFailure*>(&failure)) return databaseText(*f, languageWord);
    if (const auto* f = dynamic_cast<const DataFailure*>(&failure)) return dataText(f->fault(), f->facts(), languageWord);
    return failure.what();
}

std::string failureText(const std::exception_ptr& failure, std::string_view languageWord) {
    // An empty pointer, and a thrown value that is no std::exception, both give an empty text.
    if (!failure) return {};
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return failureText(e, languageWord);
    } catch (...) {
    }
    return {};
}

std::string modemItemText(ModemItem item, const OptionalText& value, std::string_view languageWord) {
    namespace tx = fx::modem_cfg;
    // The item's value is its place in the file, counted from 1, so place - 1 indexes the name
    // table.
    const int place = static_cast<int>(item);
    const std::string name = res::pick(tx::kItemNames[place - 1], languageWord);
    // An unset value and an empty one are both told as empty.
    std::string line = !value || value->empty()
                           ? say(tx::ItemEmpty, languageWord, {name, number(place)})
                           : say(tx::ItemIs, languageWord, {name, number(place), shownValue(*value, languageWord)});
    // Only these three items add what they must hold; every line ends with a full stop.
    switch (item) {
        case ModemItem::CommPort: line += say(tx::PortMustBe, languageWord); break;
        case ModemItem::Handshaking: line += say(tx::HandshakingMustBe, languageWord); break;
        case ModemItem::DialMode: line += say(tx::DialModeMustBe, languageWord); break;
        default: break;
    }
    return line + ".";
}

std::string modemConfigProblem(const std::exception_ptr& failure, std::string_view languageWord) {
    if (!failure) return {};
    try {
        std::rethrow_exception(failure);
    } catch (const ModemItemFailure& f) {
        return modemItemText(f.item(), f.value(), languageWord);
    } catch (const DataFailure& f) {
        // A modem.cfg that ends early is told by its ends-early line only, without the general
        // end-of-file sentence that dataText would put before it.
        if (f.fault() == DataFault::InputPastEnd && isModemConfig(f.facts()))
            return endsEarlyText(f.facts().count, languageWord);
        return failureText(f, languageWord);
    } catch (const std::exception& e) {
        return failureText(e, languageWord);
    } catch (...) {
    }
    return {};
}

std::string systemErrorText(int err, std::string_view languageWord) {
    // The table's own wording wins. An error number the table lacks is told with the number and
    // the standard library's generic message for it.
    for (const auto& reason : fx::system_errors::kReasons)
        if (reason.number == err) return res::pick(reason.text, languageWord);
    return say(fx::system_errors::Other, languageWord, {number(err), std::generic_category().message(err)});
}

void failureBox(forms::Runtime& runtime, const std::string& description) {
    // The same title in every language and a single OK button.
    runtime.messageBox({description, "Error", forms::BoxIcon::Critical, forms::BoxButtons::Ok, 0});
}

void failureBox(forms::Runtime& runtime, const std::exception& failure, std::string_view languageWord) {
    failureBox(runtime, failureText(failure, languageWord));
}

}  // namespace tv::data
