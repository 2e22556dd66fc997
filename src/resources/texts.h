/*
 * Holds every text pair the windows and failure boxes show, as constexpr data grouped in
 * namespaces by window or by kind of failure, with two inline helpers that turn a pair into text.
 * A caller passes a pair and the current language word to pick, which returns an owned string of
 * one side; a text with numbered places such as {0} then goes through fill with its values in
 * place order. Texts with no places are built by joining pieces, where the spaces kept at the ends
 * of each piece make the gaps. Texts equal in both languages are plain string_views and bypass
 * pick.
 */
#pragma once
// The one table of the program's English/Spanish text pairs. A text is chosen
// by the language word at the moment it is shown: English when the word is
// "ENGLISH", Spanish for any other word.
#include <cerrno>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tv::res {

// Two views of string literals, so a Bilingual copies cheaply and its text lives for the whole
// run; being an aggregate of string_views it can be constexpr, as every table here declares it.
// Read a side through pick rather than through en or es, so that one language rule decides
// everywhere.
struct Bilingual {
    // Shown only when the language word is exactly ENGLISH.
    std::string_view en;
    // Shown for every other word: an empty word, or ENGLISH written in another case such as
    // english, also gives this side.
    std::string_view es;
};

// The comparison takes the whole word and is case-sensitive: pick(main_window::Label2, "ENGLISH")
// gives Message:, while pick(main_window::Label2, "English") gives Mensaje:. The chosen side is
// copied into a new std::string, so the result can be appended to or handed to fill without
// touching the table.
inline std::string pick(const Bilingual& t, std::string_view languageWord) {
    return std::string(languageWord == "ENGLISH" ? t.en : t.es);
}

// A text with its places {0}, {1} ... filled by the values in that order, in
// one pass: a value that holds "{1}" (a setting as typed) stays as it is.
inline std::string fill(std::string_view text, std::initializer_list<std::string_view> values) {
    // The result is built here piece by piece. text is only read, and the values are appended but
    // never scanned again, which is what keeps the fill to a single pass.
    std::string out;
    // Start of the part of text not yet copied; it only moves forward through text, never into
    // out.
    std::size_t at = 0;
    while (at < text.size()) {
        // The next opening brace at or after at.
        const std::size_t open = text.find('{', at);
        // The closing brace is looked for only after the opening one, so in a}b{0} the first } is
        // ordinary text. With no opening brace, npos is carried over so the single test below
        // covers both cases.
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        // No complete pair is left: the loop stops, and the rest of text, including a lone { as in
        // 50% {, is copied unchanged after the loop.
        if (close == std::string_view::npos) break;
        // Copies the ordinary text between the previous pair, or the start, and this brace.
        out.append(text.substr(at, open - at));
        // What stands between the braces: 12 for {12}, empty for {}.
        const std::string_view digits = text.substr(open + 1, close - open - 1);
        // The place's number, built digit by digit in base ten.
        std::size_t index = 0;
        // A place holds one or two characters, so places run from {0} to {99} and index cannot
        // pass 99; {} and {100} are copied as they are typed.
        bool isPlace = !digits.empty() && digits.size() <= 2;
        // Any character that is not a decimal digit turns the pair into ordinary text, as in {x};
        // index is still accumulated but is then never read.
        for (char c : digits) {
            if (c < '0' || c > '9') isPlace = false;
            index = index * 10 + static_cast<std::size_t>(c - '0');
        }
        // A place is filled only when a value exists for it, so a call with two values copies {2}
        // as it stands. Each pair is looked up on its own, which lets a place repeat or come
        // before a lower one: QueueOfOtherCompanyText uses {1} twice and before {0}.
        if (isPlace && index < values.size())
            out.append(values.begin()[index]);
        else
            out.append(text.substr(open, close - open + 1));
        // Resumes after the closing brace. In {{0} the pair runs from the first { to the }, its
        // content {0 is not a place, and the whole {{0} is copied, so a place right after a stray
        // { is not filled.
        at = close + 1;
    }
    // Copies what follows the last pair, or everything from a lone { onward; with no braces at all
    // this is the whole text.
    out.append(text.substr(at));
    // For example fill("Unit {0}: {1}", {"12", "Hi"}) copies Unit, fills 12, copies the colon and
    // space, fills Hi and returns Unit 12: Hi. The values are string_views, so numbers must be
    // turned into text before the call.
    return out;
}

// Texts that read the same in both languages.
inline constexpr std::string_view kProductTitle = "Tessivar 1.1";
// Another form of the product title; like the line above it is a string_view, so it reads the same
// in both languages and never goes through pick.
inline constexpr std::string_view kProductTitleV = "Tessivar v1.1";

namespace main_window {
// Fixed captions.
inline constexpr Bilingual Label4{"User:", "Usuario:"};
// Each caption in this group is a pair chosen by pick when it is set on the window, so a different
// language word gives the other side the next time the captions are set, with no change to this
// table.
inline constexpr Bilingual Label1{"Unit #:", "Unidad:"};
inline constexpr Bilingual lblCompany{"Paging Company:", "Compañia:"};
inline constexpr Bilingual Label9{"Modem Number:", "Número modem:"};
inline constexpr Bilingual Label2{"Message:", "Mensaje:"};
inline constexpr Bilingual Label5{"Terminal Window", "Ventana del terminal"};
inline constexpr Bilingual Label10{"Click here to >", "Presione aqui >"};
inline constexpr Bilingual None{"None", "Ninguno"};
inline constexpr Bilingual UserList{"User List", "Lista de usuarios"};
inline constexpr Bilingual GroupsPaging{"Groups Paging", "Grupos existentes"};

// Command buttons.
inline constexpr Bilingual SSCommand2{"&Cancel Operation", "&Cancelar operaciones"};
// In Qt button and menu text an & marks the letter shown underlined and used with Alt; each
// language places it on a letter of its own, as in &Inicializar modem, and a plain ampersand has
// to be written &&.
inline constexpr Bilingual SSCommand3{"&Initialize the modem", "&Inicializar modem"};
inline constexpr Bilingual SSCommand7{"&Add to queue", "&Añadir a cola"};
inline constexpr Bilingual SSCommand8{"S&tore Message", "&Guardar mensaje"};
inline constexpr Bilingual SSCommand9{"R&etrieve message", "&Recuperar mensaje"};
inline constexpr Bilingual SSCommand11{"&Group Paging", "&Mensajes a grupos"};
inline constexpr Bilingual SSCommand6{"&Clear", "&Borrar"};

// Status prefixes.
inline constexpr Bilingual Chars{"Chars: ", "Carac: "};
// These prefixes end in a colon and a space so a value can be appended directly: QueueMessages
// followed by 3 reads Queue Messages: 3.
inline constexpr Bilingual QueueMessages{"Queue Messages: ", "Mensajes en cola: "};
inline constexpr Bilingual TimeOut{"Time Out: ", "Tiempo: "};
// The port line is a whole text chosen by the port's state, not a prefix plus a word, so each
// language words both states itself.
inline constexpr Bilingual PortOpen{"Port: Open", "Puerto: Abierto"};
inline constexpr Bilingual PortClosed{"Port: Closed", "Puerto: Cerrado"};

// Menus.
inline constexpr Bilingual mnuFile{"&File", "&Archivo"};
inline constexpr Bilingual mnuSetup{"&Setup", "&Configuración"};
inline constexpr Bilingual mnuPagin{"&Paging Company", "&Menú compañias"};
// Three Spanish menu names begin with Menú, so the & sits on a different letter in each: &Menú
// compañias, M&enú usuarios and Me&nú grupos.
inline constexpr Bilingual mnuUser{"&User Menu", "M&enú usuarios"};
inline constexpr Bilingual mnuGroup{"&Group Menu", "Me&nú grupos"};
inline constexpr Bilingual mnuGroupView1{"Group &View", "&Vistazo a grupos"};
inline constexpr Bilingual mnuCopyRight{"&Copyright", "&Derechos de autor"};
inline constexpr Bilingual mnuExit{"E&xit", "&Salir"};
inline constexpr Bilingual mnuEdit{"&Edit", "&Editar"};
inline constexpr Bilingual mnuCut{"&Cut", "&Cortar"};
inline constexpr Bilingual mnuCopy{"C&opy", "C&opiar"};
inline constexpr Bilingual mnuPaste{"&Paste", "&Pegar"};
inline constexpr Bilingual mnuClean{"&Clean database", "&Borrar base de datos"};
inline constexpr Bilingual mnuLog{"&View log", "B&itacora"};
inline constexpr Bilingual mnuLang{"&Language", "&Lenguaje"};
inline constexpr Bilingual mnuPredefined{"&Pre-defined messages", "&Mensajes pre-definidos"};
inline constexpr Bilingual mnuHelp{"&Help", "A&yuda"};
inline constexpr Bilingual mnuContents{"&Contents", "&Contenido"};
inline constexpr Bilingual mnuCredits{"C&redits", "C&reditos"};
inline constexpr Bilingual mnuSystemInfo{"&System Info", "&Informacion del sistema"};
inline constexpr Bilingual mnuAbout{"&About", "&Acerca"};
}  // namespace main_window

namespace call {
// Send checks and their boxes (text / title).
inline constexpr Bilingual UserNotSelectedText{"You have to select somebody before sending a page",
                                               "Por favor seleccione a alguien para enviarle el mensaje"};
inline constexpr Bilingual UserNotSelectedTitle{"User not selected", "No hubo selección"};
inline constexpr Bilingual TypeMessageText{"You have to type a message", "Debe escribir el mensaje"};
inline constexpr Bilingual TypeMessageTitle{"Be careful", "Precaución"};
inline constexpr Bilingual SelectGroupText{"You must select a group before sending the messages",
                                           "Por favor seleccione un grupo antes de enviar el mensaje"};
inline constexpr Bilingual SelectGroupTitle{"Select first", "Seleccione primero"};
inline constexpr Bilingual NoPasswordText{"Password not supplied for this paging company",
                                          "Código de acceso no fue especificado"};
inline constexpr Bilingual NoPasswordTitle{"Password not supplied", "Código de acceso"};
// The chosen person is no longer stored ({0}: the name as listed).
inline constexpr Bilingual PersonGoneText{
    "{0} was not found among the persons (it may have been deleted meanwhile), so nothing was sent. Choose the "
    "person again.",
    "{0} no se encontró entre las personas (pudo haber sido borrado), así que no se envió nada. Escoja la "
    "persona de nuevo."};
inline constexpr Bilingual AlreadyInitialized{"The modem was already initialized", "El modem ya fue inicializado"};
inline constexpr Bilingual AlreadyInitializedTitle{"Tessivar v1.1", "Tessivar v1.1 "};
// A box body with no ...Title entry beside it by name.
inline constexpr Bilingual PortNotAvailable{"The serial port you selected is not available",
                                            "El puerto de comunicaciones que ústed selecciono no esta disponible"};

// Send without settings it can dial with.
inline constexpr Bilingual NoDialPortText{
    "The modem settings name no serial port, so nothing was dialled. Choose the port (Com 1 to Com 4) on the "
    "Modem tab of the setup window and press Apply.",
    "La configuración del modem no indica ningún puerto, no se marcó nada. Escoja el puerto (Com 1 a Com 4) en la "
    "pestaña Modem de la configuración y presione Aplicar."};
// Send, when start-up could not take modem.cfg into use (what was wrong
// follows, as start-up said it).
inline constexpr Bilingual ModemSettingsNotInUseText{
    "Nothing was dialled: correct the modem settings on the Modem tab of the setup window and press Apply.",
    "No se marcó nada: corrija la configuración del modem en la pestaña Modem de la configuración y presione "
    "Aplicar."};
// TONE and PULSE stay in English on both sides, the same words DialModeMustBe names for modem.cfg.
inline constexpr Bilingual NoDialModeText{
    "The modem settings give no dial mode, so nothing was dialled. Set the dial mode to TONE or PULSE on the Modem "
    "tab of the setup window and press Apply.",
    "La configuración del modem no indica el modo de marcado, no se marcó nada. Escoja TONE o PULSE en la pestaña "
    "Modem de la configuración y presione Aplicar."};

// The line failed under a call: the pages not confirmed stay queued.
inline constexpr Bilingual LineHeldText{
    "The line did not take what was written to it (flow control held it): the call was ended and the pages not "
    "sent stay in the queue.",
    "La línea no recibió lo que se le envió (el control de flujo lo retuvo): se terminó la llamada y los mensajes "
    "no enviados quedan en la cola."};
// A short line beside the longer box body CarrierLostText below; both keep the modem's reply NO
// CARRIER as it is, in English and Spanish alike.
inline constexpr Bilingual CarrierLost{"The line was dropped (NO CARRIER)", "Se perdió la línea (NO CARRIER)"};
inline constexpr Bilingual CarrierLostText{
    "The modem lost the line (NO CARRIER) during the call: the call was ended and the pages not sent stay in the "
    "queue.",
    "El modem perdió la línea (NO CARRIER) durante la llamada: se terminó la llamada y los mensajes no enviados "
    "quedan en la cola."};
// Unlike the two texts above, which speak of a call that was ended, this one says the port itself
// was closed; it has no places to fill.
inline constexpr Bilingual LineLostText{
    "The serial port stopped working and has been closed. Queued pages are kept.",
    "El puerto de comunicaciones dejó de funcionar y fue cerrado. Los mensajes en cola se conservan."};

// The queue's rows were gone when the call came to send them ({1}: the
// pages).
inline constexpr Bilingual QueueNotSent{"Queue not sent", "Cola no enviada"};
// {1}, the page list, sits in its own paragraph after the two line ends, while {0} stays inside
// the first sentence.
inline constexpr Bilingual QueueGoneText{
    "Queued pages were removed from the database by another program, so they were not sent: {0}.\n\n{1}",
    "Mensajes en cola fueron borrados de la base de datos por otro programa, así que no se enviaron: {0}.\n\n{1}"};
// Pages that went out but whose log lines could not be written.
inline constexpr Bilingual NotLoggedText{
    "{0}\n\nPages sent but missing from the page log: {1}.",
    "{0}\n\nMensajes enviados que no quedaron en la bitácora: {1}."};

// Start-up found pages that an earlier run left in the queue ({1}: the pages).
inline constexpr Bilingual UnsentQueueText{
    "Queued pages of the last run that were not sent: {0}. They have been removed from the queue; send them "
    "again if they are still needed.\n\n{1}",
    "Mensajes en cola de la última ejecución que no fueron enviados: {0}. Fueron eliminados de la cola; "
    "envíelos de nuevo si todavía hacen falta.\n\n{1}"};
// The same pages, left in a table that could not be changed ({1}: why).
inline constexpr Bilingual UnsentQueueKeptText{
    "Queued pages of the last run that were not sent: {0}. They stay in the queue's table, which could not be "
    "changed: {1}\n\nThey will not be sent; send them again if they are still needed.\n\n{2}",
    "Mensajes en cola de la última ejecución que no fueron enviados: {0}. Siguen en la tabla de la cola, que no "
    "pudo modificarse: {1}\n\nNo se enviarán; envíelos de nuevo si todavía hacen falta.\n\n{2}"};

// Pages named in a box, one a line: unit number and the start of the message.
inline constexpr Bilingual PageLine{"Unit {0}: {1}", "Unidad {0}: {1}"};
// Ends a page list that was cut short; {0} is filled with how many pages were left out, as in ...
// and 4 more.
inline constexpr Bilingual MorePages{"... and {0} more", "... y {0} más"};

// A hang-up removed queued pages that were never sent ({1}: the pages).
inline constexpr Bilingual DroppedPagesText{
    "Queued pages removed from the queue without being sent: {0}.\n\n{1}\n\nSend them again if they are still "
    "needed.",
    "Mensajes en cola eliminados de la cola sin ser enviados: {0}.\n\n{1}\n\nEnvíelos de nuevo si todavía "
    "hacen falta."};
// The queue's table failed under a call or a hang-up: one paragraph a kind
// of failure, then what still waits.
inline constexpr Bilingual SentRowNotRemovedText{
    "A page that went out could not be taken out of the queue: {0}\n\nIt will not be sent again.",
    "Un mensaje que salió no pudo quitarse de la cola: {0}\n\nNo se enviará de nuevo."};
// The one-page form above has the reason in {0}, while this plural form has the count in {0} and
// the reason in {1}, so the values go in a different order for each.
inline constexpr Bilingual SentRowsNotRemovedText{
    "{0} pages that went out could not be taken out of the queue: {1}\n\nThey will not be sent again.",
    "{0} mensajes que salieron no pudieron quitarse de la cola: {1}\n\nNo se enviarán de nuevo."};
// Names the file queuesent.dat unchanged on both sides; {0} is the reason the note could not be
// written.
inline constexpr Bilingual SentNotMarkedText{
    "The pages that went out could not be noted as sent in queuesent.dat either: {0}\n\nIf the program ends "
    "before they leave the queue, its next start names them among the pages not sent.",
    "Tampoco se pudo anotar en queuesent.dat que los mensajes salieron: {0}\n\nSi el programa termina antes de "
    "que dejen la cola, al iniciar de nuevo los nombrará entre los mensajes no enviados."};
inline constexpr Bilingual QueueNotEmptiedText{"The queue could not be emptied: {0}", "No se pudo vaciar la cola: {0}"};
// {0} stands at the end of a sentence, so the pages named here close the box that the paragraphs
// above begin.
inline constexpr Bilingual QueueStillWaitingText{"Pages not sent that stay in the queue: {0}.",
                                                 "Mensajes no enviados que siguen en la cola: {0}."};
// A group send while the queue holds another company's pages ({0} pages
// for {1}).
inline constexpr Bilingual QueueOfOtherCompanyText{
    "Queued pages for {1} are waiting to be sent: {0}. A group of another paging company cannot join them: send "
    "a page to a person of {1} to send them, or press Cancel to remove them.",
    "Mensajes en cola para {1} que esperan ser enviados: {0}. Un grupo de otra compañia de mensajes no puede "
    "unirse a ellos: envíe un mensaje a una persona de {1} para enviarlos, o presione Cancelar para eliminarlos."};

// Status lines of the call.
inline constexpr Bilingual WaitingForResponse{"Waiting for response", "Esperando por respuesta"};
// A whole line, while Dialing below ends in a space so that what is dialled can follow it.
inline constexpr Bilingual DialingNow{"Dialing now", "Discando ahora"};
inline constexpr Bilingual Dialing{"Dialing ", "Discando "};
inline constexpr Bilingual DidNotAnswer{"Paging company did not answer", "Compañia de mensajes no contesto"};
inline constexpr Bilingual Disconnected{"Disconnected - Thank you", "Desconectado - Gracias"};

// Terminal watch.
inline constexpr Bilingual Busy{"Paging Company is busy", "Compañia de mensajes esta ocupada"};
// A Text/Title pair for the busy box, separate from Busy above, which is a status line.
inline constexpr Bilingual PhoneBusyText{"Phone is Busy", "Teléfono ocupado"};
inline constexpr Bilingual PhoneBusyTitle{"Busy", "Ocupado"};
inline constexpr Bilingual Connecting{"Connecting to Paging Company", "Conectando a compañia de mensajes"};
inline constexpr Bilingual AckReceived{"Acknowledgement received", "Verificación recibida"};
// The two outcomes of the acknowledgement check are separate whole texts, AckAuthentic and
// AckNotAuthentic, so each language words the result in full.
inline constexpr Bilingual AckAuthentic{"Authentic acknowledgement", "Verificación auténtica"};
inline constexpr Bilingual AckNotAuthentic{"Acknowledgement not 100% authentic", "Verificación no es 100% auténtica"};
inline constexpr Bilingual UnitInvalid{"Paging unit is invalid. Aborting!!", "Unidad es inválida"};
// A Text/Title pair: the body here, the caption on the next line.
inline constexpr Bilingual LoginFailedText{"Login was not succesful", "Entrada al sistema no exitosa"};
inline constexpr Bilingual LoginFailedTitle{"Aborting transmission", "Transmisión abortada"};

// Schedule.
inline constexpr Bilingual Logon{"Logon to system", "Entrando a sistema"};
inline constexpr Bilingual SendingPin{"Sending Pin Id", "Enviando número de unidad"};
inline constexpr Bilingual SendingMessage{"Sending Message", "Enviando mensaje"};
inline constexpr Bilingual Disconnecting{"Disconnecting from Paging Company", "Desconectando"};
// Status lines of the sending steps, each a whole text with no place to fill.
inline constexpr Bilingual QueueSent{"Queue sent", "Cola enviada"};
inline constexpr Bilingual EndSuccessful{"End of Transmission - Successful", "Final de transmision - Exitosa"};
// EndSuccessful and EndPlain are two whole lines rather than a base and a suffix, so each can be
// worded freely in both languages.
inline constexpr Bilingual EndPlain{"End of Transmission", "Final de transmisión"};
inline constexpr Bilingual NoIdRequestText{"Paging Company did not send ID request",
                                           "Compañia de mensajes no envio el pedido de identificación"};
inline constexpr Bilingual NoIdRequestTitle{"Aborting transmission", "Abortando la transmisión"};

// Recipients and queue.
inline constexpr Bilingual QueueCompanyText{
    "In a queue you can only send messages users in the same paging company",
    "Solo puede enviar mensajes a personas de la misma compañia de mensajes"};
inline constexpr Bilingual QueueCompanyTitle{"For your information", "Para su información"};
inline constexpr Bilingual QueueNoPersonText{"Please select an user before adding it to the queue",
                                             "Seleccione un usuario antes de añadirlo aqui"};
inline constexpr Bilingual QueueNoPersonTitle{"Warning", "Precaución"};
inline constexpr Bilingual QueueNoMessageText{"You must type the message before adding it to the queue",
                                              "Escriba un mensaje antes de añadir un usuario aqui"};
inline constexpr Bilingual QueueNoMessageTitle{"Warning", "Precaución"};
// Body and, on the Title line after it, caption of the box shown when there is no message to
// store.
inline constexpr Bilingual StoreEmptyText{"Message box is empty, please type a message",
                                          "No hay mensaje escrito, por favor entrelo"};
inline constexpr Bilingual StoreEmptyTitle{"Warning", "Advertencia"};
}  // namespace call

// Settings longer than a modem takes on one command line ({0} the length,
// {1} the limit), from the Modem tab or from a modem.cfg written by hand.
namespace modem_limits {
// {0} and {1} are numbers turned into text before fill; for an init string of 60 characters and a
// limit of 40, {0} is 60 and {1} is 40.
inline constexpr Bilingual InitStringTooLong{
    "The init string is {0} characters long, and a modem takes at most {1}. Shorten it on the Modem tab of the "
    "setup window and press Apply.",
    "La cadena de inicialización tiene {0} caracteres y un modem acepta a lo sumo {1}. Acórtela en la pestaña "
    "Modem de la configuración y presione Aplicar."};
inline constexpr Bilingual DialPrefixTooLong{
    "The dial prefix is {0} characters long, and a modem takes at most {1}. Shorten it on the Modem tab of the "
    "setup window and press Apply.",
    "El prefijo de marcado tiene {0} caracteres y un modem acepta a lo sumo {1}. Acórtelo en la pestaña Modem de "
    "la configuración y presione Aplicar."};
// Unlike the two texts above, this one is about the dial command made from the dial prefix and the
// company's modem number, so it names those two parts instead of the Apply button.
inline constexpr Bilingual DialLineTooLong{
    "The dial command for this paging company is {0} characters long, and a modem takes at most {1}. Shorten "
    "the dial prefix or the company's modem number.",
    "El comando de marcado para esta compañia tiene {0} caracteres y un modem acepta a lo sumo {1}. Acorte el "
    "prefijo de marcado o el número de modem de la compañia."};
}  // namespace modem_limits

namespace commands {
inline constexpr Bilingual QuitQuestion{"Do you want to quit?", "¿Desea terminar ahora?"};
// A yes/no question worded whole; nothing is filled into it.
inline constexpr Bilingual CleanQuestion{
    "Are you sure you want to clear all the information in the database?",
    "¿Esta ústed seguro que desea borrar toda la información de su base de datos?"};
inline constexpr Bilingual CopyrightTitle{"Copyright notice", "Derechos de autor"};
// Ends in a space so that a name can follow it directly.
inline constexpr Bilingual ProgrammedBy{"Programmed by: ", "Programado por: "};
// A menu entry whose window this build does not have.
inline constexpr Bilingual WindowMissing{"This window is not part of this version of Tessivar yet.",
                                         "Esta ventana todavía no forma parte de esta versión de Tessivar."};
}  // namespace commands

namespace setup_window::setup_shell {
inline constexpr Bilingual Caption{"Tessivar v1.1 - Setup Mode", "Tessivar v1.1 - Configuración"};
// Tabs 0 to 4 in order. Tab0 reads Modem on both sides but stays a pair, so every tab caption is
// set the same way through pick.
inline constexpr Bilingual Tab0{"Modem", "Modem"};
inline constexpr Bilingual Tab1{"Users", "Usuarios"};
inline constexpr Bilingual Tab2{"Paging Companies", "Compañias"};
inline constexpr Bilingual Tab3{"Groups", "Grupos"};
inline constexpr Bilingual Tab4{"Group View", "Vistazo a grupos"};
// A different text from main_window::SSCommand2: the namespaces keep equal names apart, so the
// qualified name decides which text is shown.
inline constexpr Bilingual SSCommand2{"&Back to Main Menu", "&Regresar menú principal"};
// Tab 0.
inline constexpr Bilingual Label1{"Communication Port:", "Puerto:"};
inline constexpr Bilingual Label2{"Baud Rate:", "Baudios:"};
inline constexpr Bilingual Label3{"Modem Init String:", "Inicialización:"};
inline constexpr Bilingual Label4{"Dial Mode:", "Método discado:"};
inline constexpr Bilingual Label5{"Handshaking:", "Negociación:"};
inline constexpr Bilingual Label11{"Time Out:", "Tiempo:"};
// The word shown after the time-out field.
inline constexpr Bilingual SSPanel1{"seconds", "segundos"};
inline constexpr Bilingual Label18{"Dial Prefix:", "Prefijo:"};
inline constexpr Bilingual chkCR{"Send CR at login", "Enviar CR"};
// The Apply caption that NoDialPortText, NoDialModeText and the modem_limits texts tell the user
// to press.
inline constexpr Bilingual SSCommand1{"&Apply", "&Aplica"};
// Tab 1.
inline constexpr Bilingual Label6{"Person's Name:", "Nombre persona:"};
inline constexpr Bilingual Label7{"Unit Number:", "Número unidad:"};
inline constexpr Bilingual Label8{"Paging Company:", "Compañia de mensajes:"};
// The same words as persons_tab::AvailableCompanies, but a separate entry: changing one leaves the
// other as it is.
inline constexpr Bilingual cboCompany{"Available Companies", "Compañias disponibles"};
// Like SSCommand3 on the companies tab, this Cancel caption has no & and so no underlined letter.
inline constexpr Bilingual cmdCancel{"Cancel", "Cancelar"};
inline constexpr Bilingual cmdNew{"&New User", "&Nuevo usuario"};
inline constexpr Bilingual cmdSave{"S&ave user", "&Guardar usuario"};
inline constexpr Bilingual cmdCount{"&Count Users", "&Contar usuarios"};
inline constexpr Bilingual cmdSearch{"&Search User", "&Buscar usuario"};
inline constexpr Bilingual cmdDelete{"&Delete User", "B&orrar usuario"};
inline constexpr Bilingual cmdEdit{"&Edit User", "&Editar usuario"};
// Tab 2.
inline constexpr Bilingual Label9{"Paging Company:", "Nombre compañia:"};
inline constexpr Bilingual Label10{"Modem Phone Number:", "Número de modem:"};
// The caption of a company's password field, whose absence NoPasswordText and PasswordMissing
// report.
inline constexpr Bilingual Label16{"Password:", "Código de acceso:"};
inline constexpr Bilingual SSCommand3{"Cancel", "Cancelar"};
inline constexpr Bilingual cmdNewP{"&New Paging Company", "&Nueva compañia"};
inline constexpr Bilingual cmdSaveP{"S&ave info", "&Guardar compañia"};
inline constexpr Bilingual cmdCountP{"&Count Companies", "&Contar compañias"};
inline constexpr Bilingual cmdSearchP{"&Search Company", "&Buscar compañia"};
inline constexpr Bilingual cmdDeleteP{"&Delete Company", "B&orrar compañia"};
// Edit caption of the companies tab; the persons tab's edit caption is cmdEdit above.
inline constexpr Bilingual cmdEditP{"&Edit Paging Company", "&Editar compañia de mensajes"};
// Tab 3.
inline constexpr Bilingual Label12{"Group Name:", "Nombre grupo:"};
// Like SSCommand2 above, this shares its name with a main-window command but is a separate text.
inline constexpr Bilingual SSCommand6{"&Create Group", "&Crear nuevo grupo"};
inline constexpr Bilingual Label13{"Available Groups:", "Grupos disponibles:"};
// Combo5 and Label13 caption the same group list from two sides: Label13 stands beside it, Combo5
// inside it.
inline constexpr Bilingual Combo5{"Your Groups", "Grupos existentes"};
// Save on a record tab whose rows the load could not read.
inline constexpr Bilingual NothingSaved{"Nothing was saved: the database could not be read when this window opened.",
                                        "No se guardó nada: la base de datos no se pudo leer al abrir esta ventana."};
// The counterpart of SSCommand6: create and remove for the group chosen in the list.
inline constexpr Bilingual SSCommand13{"&Remove Group", "&Remover grupo"};
inline constexpr Bilingual Label14{"Persons available:", "Personas disponibles:"};
// Captions of the two lists a group's members move between.
inline constexpr Bilingual Label15{"Members of this group:", "Miembros de este grupo:"};
}  // namespace setup_window::setup_shell

namespace setup_window::modem_tab {
// Body of the box; SavedTitle on the next line is its caption.
inline constexpr Bilingual SavedText{"Modem configuration has been saved", "Configuración del modem ha sido guardada"};
inline constexpr Bilingual SavedTitle{"Setup commited", "Configuración"};
// A question naming modem.cfg unchanged on both sides, worded to be answered yes or no.
inline constexpr Bilingual ReplaceUnreadable{
    "modem.cfg could not be read when this window opened, so these are not its settings. Replace it with them?",
    "modem.cfg no se pudo leer al abrir esta ventana; estos no son sus valores. ¿Reemplazarlo con ellos?"};
}  // namespace setup_window::modem_tab

namespace setup_window::groups_tab {
// Reported when the group's name field is empty.
inline constexpr Bilingual TypeGroupName{"You must type the name of this group", "Escriba el nombre de este grupo"};
inline constexpr Bilingual NoPersonsText{"There are no persons to add to groups now",
                                         "No hay personas para añadir a los grupos ahora mismo"};
// Caption paired by name with NoPersonsText above.
inline constexpr Bilingual NoPersonsTitle{"Group was not created", "Grupo no fue creado"};
// "Group " + table name + one of these two.
inline constexpr Bilingual GroupPrefix{"Group ", "Grupo "};
// Joined as GroupPrefix, the table's name, then this or Created: with Sales as the name, Group
// Sales already exists in database, or Grupo Sales ya existe en la base de datos. The spaces live
// at the ends of the pieces, so nothing is added between them.
inline constexpr Bilingual AlreadyExists{" already exists in database", " ya existe en la base de datos"};
inline constexpr Bilingual Created{" successfully created", " fue creado exitosamente"};
// A yes/no question about the chosen group; no name is filled in.
inline constexpr Bilingual DeleteQuestion{"Are you sure you want to delete this group?",
                                          "¿Esta ústed seguro que desea borrar este grupo?"};
inline constexpr Bilingual SelectGroupToRemove{"You must select a group to remove", "Seleccione el grupo que desea remover"};
// Reported once a group has been removed.
inline constexpr Bilingual GroupDeleted{"Group sucessfully deleted", "Grupo fue exitosamente removido"};
inline constexpr Bilingual SelectGroupToAdd{"You must select a group before adding members to it",
                                            "Debe seleccionar un grupo antes de añadirle miembros"};
// A question, worded whole, that SameCompanyRule on the next line states as a rule.
inline constexpr Bilingual SameCompanyQuestion{
    "Are you sure that all the persons in your database belong to the same paging company?",
    "¿Está seguro que todas las personas en su base de datos pertenecen a la misma compañia de mensajes?"};
inline constexpr Bilingual SameCompanyRule{"All member in the group must belong to the same paging company",
                                           "Todos los miembros de un grupo deben pertenecer a la misma compañia de mensajes"};
// Add (one member) when the person's row ({0} the name) or the row of the
// person's paging company ({1}) is not there.
inline constexpr Bilingual MemberNotFound{
    "{0} was not found among the persons (it may have been deleted meanwhile), so it was not added to the group.",
    "{0} no se encontró entre las personas (pudo haber sido borrado), así que no fue añadido al grupo."};
// {0}, the person's name, appears three times and {1} once, inside escaped quotes; fill fills
// every occurrence from the same value.
inline constexpr Bilingual MemberCompanyNotFound{
    "The paging company \"{1}\" of {0} is not among the paging companies, so {0} was not added to the group. "
    "Add the company on the Paging Companies tab, or choose another company for {0} on the Users tab.",
    "La compañia de mensajes \"{1}\" de {0} no está entre las compañias, así que {0} no fue añadido al grupo. "
    "Añada la compañia en la pestaña Compañias, o escoja otra compañia para {0} en la pestaña Usuarios."};
// Remove one and remove all differ by one letter in Spanish.
inline constexpr Bilingual SelectGroupToRemoveOne{"You must select a group before removing members from it",
                                                  "Debe seleccionar un grupo antes de removerles miembros"};
inline constexpr Bilingual SelectGroupToRemoveAll{"You must select a group before removing members from it",
                                                  "Debe seleccionar un grupo antes de removerle miembros"};
// Add all leaves out the persons of other paging companies: the count stands
// between LeftOut and LeftOutEnd.
inline constexpr Bilingual LeftOut{"Not added:", "No añadidos:"};
inline constexpr Bilingual LeftOutEnd{" person(s) of another paging company than the group's",
                                      " persona(s) de otra compañia de mensajes que la del grupo"};
}  // namespace setup_window::groups_tab

namespace setup_window::group_view {
// Prefixes that read the same in both languages, so they are plain views and are shown as they
// stand.
inline constexpr std::string_view PinPrefix = "PIN #:";
inline constexpr std::string_view ModemPrefix = "Modem #:";
}  // namespace setup_window::group_view

namespace setup_window::persons_tab {
inline constexpr Bilingual AvailableCompanies{"Available Companies", "Compañias disponibles"};
// Save's checks.
inline constexpr Bilingual NameMissing{"Please type the person's name", "Entre el nombre de la persona"};
// Save's checks each report one missing field: name, unit number, then company.
inline constexpr Bilingual UnitMissing{"Please type the person's unit number", "Entre el número de unidad"};
inline constexpr Bilingual CompanyMissing{"You have to select the Paging Company",
                                          "Escoja una compañia de mensajes para este usuario"};
// A caption word that the companies tab also has under the same name, as a separate entry.
inline constexpr Bilingual BeCareful{"Be careful", "Precaución"};
// A name another person already has: the name stands between NameTaken and NameTakenEnd.
inline constexpr Bilingual NameTaken{"Another person is already called ", "Ya hay otra persona con el nombre "};
// With the name X this gives Another person is already called X; please type a different name:
// NameTaken ends in a space and NameTakenEnd begins with the semicolon, so nothing is added
// between the pieces.
inline constexpr Bilingual NameTakenEnd{"; please type a different name", "; escriba un nombre distinto"};
// A new company whose modem number differs from the other members of the
// person's groups: the name, then the groups.
inline constexpr Bilingual GroupsOfOtherCompany{" belongs to groups of another paging company; remove this person from them first: ",
                                                " pertenece a grupos de otra compañia de mensajes; remuévalo de ellos primero: "};
// Save's reports: the name stands before Included, between ChangesTo and ChangesCommitted.
inline constexpr Bilingual Included{" was included in your database.", " fue incluido en su base de datos."};
// Caption paired with Included on the line above, which follows the person's name directly and so
// begins with a space.
inline constexpr Bilingual IncludedTitle{"Record successfully commited", "Récord guardado exitosamente"};
inline constexpr Bilingual ChangesTo{"Changes to ", "Cambios a "};
// Joined as ChangesTo, the name, then ChangesCommitted: Changes to X were commited in your
// database.
inline constexpr Bilingual ChangesCommitted{" were commited in your database.",
                                            " fueron guardados exitosamente en su base de datos."};
// Caption of the box built from the two lines above.
inline constexpr Bilingual ChangesTitle{"Changes successfully commited", "Cambios exitosos"};
// Delete.
inline constexpr std::string_view NobodyToDelete = "There is nobody to delete";
// Spanish puts the person right after a, so DeleteQuestionEnd carries the English possessive 's
// and in Spanish only the words after the name: Are you sure you want to delete X's record from
// the database? and ¿Esta ústed seguro que quiere borrar a X de la base de datos?
inline constexpr Bilingual DeleteQuestion{"Are you sure you want to delete ", "¿Esta ústed seguro que quiere borrar a "};
inline constexpr Bilingual DeleteQuestionEnd{"'s record from the database?", " de la base de datos?"};
// Count.
inline constexpr Bilingual NoRecords{"There are no records in your database", "No encontré récords en su base de datos"};
inline constexpr Bilingual ThereAre{"There are ", "Hay un total de "};
// ThereAre, the number, then this: There are 5 records in your database, or Hay un total de 5
// récords en su base de datos.
inline constexpr Bilingual RecordsInDatabase{" records in your database", " récords en su base de datos"};
inline constexpr Bilingual ForYourInformation{"For your information", "Para su información"};
inline constexpr Bilingual CountWhileAdding{"You are currently adding an user, finish first",
                                            "Esta ústed añadiendo un usuario, termine primero"};
// Count has one refusal for adding and one for editing; the Next and Previous texts below word the
// same two states on their own.
inline constexpr Bilingual CountWhileEditing{"You are currently editing an user, finish first",
                                             "Esta ústed editando un usuario, termine primero"};
inline constexpr Bilingual Careful{"Careful", "Precaución"};
// Search.
inline constexpr Bilingual SearchPrompt{"Please enter the person's name you want to search",
                                        "Entre el nombre de la persona que desea buscar"};
// Caption paired by name with SearchPrompt on the line before.
inline constexpr Bilingual SearchTitle{"Searching Person", "Búsqueda"};
inline constexpr Bilingual NotFound{"There is nobody with the ", "No hay nadie con el nombre "};
// Joined as NotFound, the searched name, then NotFoundEnd, and shown under NotFoundTitle.
inline constexpr Bilingual NotFoundEnd{" name in the database", " en la base de datos"};
inline constexpr Bilingual NotFoundTitle{"Person not found", "No encontré"};
// Next and Previous.
inline constexpr Bilingual MoveWhileAdding{"You are currently adding an user, finish first",
                                           "Termine de añadir el usuario primero"};
// The persons tab uses one editing text for both moves; the companies tab splits it into
// NextWhileEditing and PreviousWhileEditing.
inline constexpr Bilingual MoveWhileEditing{"You are currently editing an user, finish first",
                                            "Termine de editar el usuario primero"};
// A plain view: the same caption in both languages, shown without pick.
inline constexpr std::string_view ErrorTitle = "Error";
}  // namespace setup_window::persons_tab

namespace setup_window::companies_tab {
// Save's checks.
inline constexpr Bilingual NameMissing{"Please type the company name", "Entre el nombre de la compañia"};
// Save's checks on this tab, one for each field: name, modem number, then password.
inline constexpr Bilingual PhoneMissing{"Please type the company's modem phone number",
                                        "Entre el número de modem de la compañia"};
inline constexpr Bilingual PasswordMissing{"You must supply a password to login to the Paging Company",
                                           "Entre el código de acceso de esta compañia"};
inline constexpr Bilingual BeCareful{"Be careful", "Precaución"};
// Save's reports: the name stands before Included, between ChangesTo and ChangesCommitted.
inline constexpr Bilingual Included{" was included in your database.", " fue incluida en su base de datos."};
// Caption paired with Included, whose text begins with a space because it follows the company's
// name directly.
inline constexpr Bilingual IncludedTitle{"Record successfully commited", "Récord guardado exitosamente"};
inline constexpr Bilingual ChangesTo{"Changes to ", "Cambios a "};
inline constexpr Bilingual ChangesCommitted{" were commited in your database.",
                                            " fueron guardados exitosamente en su base de datos."};
// Caption of the box built as ChangesTo, the name, then ChangesCommitted.
inline constexpr Bilingual ChangesTitle{"Changes successfully commited", "Cambios guardados exitosamente"};
// Delete.
inline constexpr std::string_view NothingToDelete = "There is not any Paging Company to delete";
// Joined as DeleteQuestion, the company's name, then DeleteQuestionEnd, with the English 's
// carried by the second piece as on the persons tab.
inline constexpr Bilingual DeleteQuestion{"Are you sure you want to delete ", "¿Esta ústed seguro de que desea borrar "};
inline constexpr Bilingual DeleteQuestionEnd{"'s record from the database?", " de su base de datos?"};
// Ends in a space so that the company's name can follow directly; DeleteNotAllowedTitle is the
// caption of its box.
inline constexpr Bilingual DeleteNotAllowed{
    "You can not delete this company because there are users in your database that belong to ",
    "Esta compañia no puede ser borrada ahora, ya que hay usuarios en su base de datos que pertenecen a "};
inline constexpr Bilingual DeleteNotAllowedTitle{"Delete not allowed", "Borrar no esta permitido"};
// Count.
inline constexpr Bilingual NoRecords{"There are no records in your database", "No encontr ningún récord en su base de datos"};
// Built the same way as on the persons tab but worded on its own in Spanish: Encontré 5 récords en
// su base de datos.
inline constexpr Bilingual ThereAre{"There are ", "Encontré "};
inline constexpr Bilingual RecordsInDatabase{" records in your database", " récords en su base de datos"};
inline constexpr Bilingual ForYourInformation{"For your information", "Para su información"};
// Count refused while a company is being added; the next entry covers editing.
inline constexpr Bilingual CountWhileAdding{"You are currently adding a company, finish first",
                                            "Esta ústed añadiendo una compañia, termine primero"};
inline constexpr Bilingual CountWhileEditing{"You are currently editing an company, finish first",
                                             "Esta ústed editando una compañia, termine primero"};
inline constexpr Bilingual Careful{"Careful", "Precaución"};
// Search.
inline constexpr Bilingual SearchPrompt{"Please enter the company's name you want to search",
                                        "Entre el nombre de la compañia de mensajes que desea buscar"};
inline constexpr Bilingual SearchTitle{"Searching Company", "Búsqueda"};
// Joined as NotFound, the searched name, then NotFoundEnd, under the caption NotFoundTitle.
inline constexpr Bilingual NotFound{"There is no company with the name ", "No encontré ninguna compañia con el nombre de "};
inline constexpr Bilingual NotFoundEnd{" name in the database", " en su base de datos"};
inline constexpr Bilingual NotFoundTitle{"Company not found", "Compañia no encontrada"};
// Next and Previous.
inline constexpr Bilingual MoveWhileAdding{"You are currently adding a paging company, finish first",
                                           "Termine de añadir la compañia primero"};
// Unlike the persons tab, Next and Previous each have an editing text of their own here.
inline constexpr Bilingual NextWhileEditing{"You are currently editing a paging company, finish first",
                                            "Termine de editar la compañia primero"};
inline constexpr Bilingual PreviousWhileEditing{"You are currently editing an company, finish first",
                                                "Termine de editar la compañia primero"};
// A plain view, the same in both languages; the persons tab has its own entry of the same name and
// text.
inline constexpr std::string_view ErrorTitle = "Error";
}  // namespace setup_window::companies_tab

namespace predefined_window {
// The predefined-messages window's caption.
inline constexpr Bilingual Caption{"Pre-defined messages", "Mensajes pre-definidos"};
inline constexpr Bilingual Label1{"Topic:", "Tópico:"};
inline constexpr Bilingual Label2{"Message:", "Mensaje:"};
// A caption worded as a prompt for the topic; its field holds the topic and Label2's field the
// message.
inline constexpr Bilingual TopicPrompt{"Message Topic", "Tópico del mensaje"};
inline constexpr Bilingual SSCommand4{"&Save Message", "&Guardar"};
inline constexpr Bilingual SSCommand1{"&Clear", "&Limpiar"};
inline constexpr Bilingual SSCommand2{"&Remove", "&Borrar"};
inline constexpr Bilingual SSCommand3{"&Unload Me", "&Regresar"};
// The & sits on P in English and on c in Spanish, since A in Activar is taken by no rule here but
// the letter chosen for each side.
inline constexpr Bilingual SSCommand5{"&Post the message", "A&ctivar mensaje"};
// Save's checks.
inline constexpr Bilingual TypeTopic{"Type a message topic", "Entre un tópico para el mensaje"};
inline constexpr Bilingual TypeMessage{"Type a message", "Entre un mensaje"};
// A plain view, the same in both languages, unlike the two checks above it, which are pairs.
inline constexpr std::string_view NotAllowedTitle = "Not allowed";
}  // namespace predefined_window

namespace log_viewer {
// Window caption, a pair like the clear button, while SSCommand1 on the next line is a plain view
// shown the same in both languages.
inline constexpr Bilingual Caption{"Tessivar v1.1 - Log file", "Tessivar v1.1 - Bitácora"};
inline constexpr std::string_view SSCommand1 = "&Ok";
// Clear caption of the log viewer, a separate entry from the main window's SSCommand6 of the same
// English words.
inline constexpr Bilingual SSCommand2{"&Clear", "&Borrar"};
// A log larger than the viewer shows ({0} the file's name, {1} the megabytes shown).
inline constexpr Bilingual TooLargeToShow{
    "{0} is too large to show whole: only its newest entries, its last {1} MB, are shown. Older entries are not "
    "shown.",
    "{0} es demasiado grande para mostrarlo entero: solo se muestran sus entradas más recientes, sus últimos {1} MB. "
    "Las entradas anteriores no se muestran."};
}  // namespace log_viewer
namespace system_info {
// The system-information window and its report: English in both languages.
inline constexpr std::string_view Caption = "System Information";
// General lines: labels padded to 21 characters, then "= ".
inline constexpr std::string_view OperatingSystem = "Operating System     = ";
// Each label is padded to the same width so the = signs line up: Operating System is 16 characters
// and takes five spaces to reach 21. A new label must be padded to that width too.
inline constexpr std::string_view WindowsVersion = "Windows version      = ";
inline constexpr std::string_view UserName = "User name            = ";
inline constexpr std::string_view WindowsDirectory = "Windows Directory    = ";
inline constexpr std::string_view SystemDirectory = "System Directory     = ";
inline constexpr std::string_view TempDirectory = "Temp Directory       = ";
inline constexpr std::string_view KeyboardType = "Keyboard Type        = ";
inline constexpr std::string_view FunctionKeys = "Functionkeys         = ";
inline constexpr std::string_view ComputerName = "Computername         = ";
inline constexpr std::string_view NumberOfProcessors = "Number of Processors = ";
// Ends in # so a processor number follows directly, as in #1.
inline constexpr std::string_view ActiveProcessor = "Active Processor     = #";
inline constexpr std::string_view ProcessorType = "Processor Type       = ";
inline constexpr std::string_view TotalRam = "Total RAM            = ";
// RAM lines end at the = and a space; the number goes next, then Kb or Percent.
inline constexpr std::string_view FreeRam = "Free RAM             = ";
inline constexpr std::string_view RamUsed = "RAM used             = ";
inline constexpr std::string_view Kb = " Kb";
// Kb and Percent begin with a space, so they can be appended straight after a number: 2048 Kb, 37
// %.
inline constexpr std::string_view Percent = " %";
// The drive-count lines use the same 21-character padding as the lines above.
inline constexpr std::string_view RemovableDrives = "Removable drives     = ";
inline constexpr std::string_view FixedDrives = "Fixed drives         = ";
inline constexpr std::string_view CdRomDrives = "CD-ROM drives        = ";
inline constexpr std::string_view RamDrives = "RAM drives           = ";
inline constexpr std::string_view NetworkDrives = "Network drives       = ";
// A drive's block: labels padded to 18 characters, then "= ".
inline constexpr std::string_view Disk = "Disk ";
inline constexpr std::string_view DiskEnd = " :";
// The drive block pads its labels to 18 characters instead: Drive Type is ten characters and takes
// eight spaces.
inline constexpr std::string_view DriveType = "Drive Type        = ";
inline constexpr std::string_view TotalDiskSpace = "Total disk space  = ";
inline constexpr std::string_view FreeDiskSpace = "Free disk space   = ";
inline constexpr std::string_view VolumeLabel = "Volumelabel       = ";
inline constexpr std::string_view SerialNumber = "Serial Number     = ";
// Appended after a byte count, beginning with its own space like Kb.
inline constexpr std::string_view Bytes = " Bytes";
// Shown in place of the values for a drive that holds no disk.
inline constexpr std::string_view NoDiskLoaded = "No disk loaded";
// A drive that gave no answer in its time (a hung network mount).
inline constexpr std::string_view DidNotAnswer = "Did not answer";
// A single dash, a plain view like every entry of this group.
inline constexpr std::string_view Dash = "-";
}  // namespace system_info
// The program's version data: the product's name and the maker's legal
// notice, as the main window's caption and copyright line show them.
namespace version_info {
inline constexpr std::string_view kProductName = "Tessivar";
// Shown as it stands in both languages, like the product name above it.
inline constexpr std::string_view kLegalCopyright = "Copyright (c) 1997 Orvik Software";
}  // namespace version_info

namespace help {
inline constexpr Bilingual Title{"Tessivar Help", "Ayuda de Tessivar"};
// Missing and Unreadable end in a line end, so what is appended to them starts on a line of its
// own.
inline constexpr Bilingual Missing{"The help file cannot be shown: there is no file\n",
                                   "No se puede mostrar la ayuda: no existe el archivo\n"};
inline constexpr Bilingual Unreadable{"The help file cannot be shown: it cannot be read or is not a help file\n",
                                      "No se puede mostrar la ayuda: el archivo no se puede leer o no es de ayuda\n"};
// Ends in a colon and a space for the context that follows it.
inline constexpr Bilingual NoTopic{"The help file has no topic for this context: ",
                                   "El archivo de ayuda no tiene un tema para este contexto: "};
// The help window's library cannot be used: this, its path, a line end and
// why (one of the Library texts below).
inline constexpr Bilingual NoHelpWindow{
    "The help cannot be shown: the help window's library cannot be used\n",
    "No se puede mostrar la ayuda: no se puede usar la biblioteca de la ventana de ayuda\n"};
// The Library texts are the reasons placed after NoHelpWindow, its path and a line end; each is a
// whole sentence.
inline constexpr Bilingual LibraryMissing{"There is no such file.", "No existe el archivo."};
inline constexpr Bilingual LibraryNotAFile{"It is not a regular file.", "No es un archivo normal."};
// Followed by the system's words.
inline constexpr Bilingual LibraryUnreadable{"It cannot be read: ", "No se puede leer: "};
inline constexpr Bilingual LibraryNotALibrary{"It is not a library.", "No es una biblioteca."};
inline constexpr Bilingual LibraryForeign{"It is a library for another kind of computer.",
                                          "Es una biblioteca para otro tipo de computadora."};
// A reason for a file that is a library but not a shared one, separate from LibraryNotALibrary
// above.
inline constexpr Bilingual LibraryNotShared{"It is not a shared library.", "No es una biblioteca compartida."};
inline constexpr Bilingual LibraryDamaged{"It is damaged: its headers are not valid.",
                                          "Está dañada: sus encabezados no son válidos."};
inline constexpr Bilingual LibraryCutShort{"It is damaged: it is cut short, and parts of it lie beyond its end.",
                                           "Está dañada: está cortada, y partes de ella quedan más allá de su final."};
// /proc stays as written on both sides.
inline constexpr Bilingual LibraryNoProcFiles{
    "It cannot be handed to the system's loader: /proc is not mounted on this system.",
    "No se puede entregar al cargador del sistema: /proc no está montado en este sistema."};
// Followed by the dynamic loader's words.
inline constexpr Bilingual LibraryNotLoaded{"The system cannot load it: ", "El sistema no la puede cargar: "};
// The entry point's name stays the same on both sides, since it is the symbol looked for.
inline constexpr Bilingual LibraryNoEntry{
    "It is not Tessivar's help window: it has no entry point tessivar_make_help_window.",
    "No es la ventana de ayuda de Tessivar: no tiene el punto de entrada tessivar_make_help_window."};
inline constexpr Bilingual LibraryOtherVersion{"It is the help window of another version of Tessivar.",
                                               "Es la ventana de ayuda de otra versión de Tessivar."};
// The last reason: the library was found and usable, but the window could not be made.
inline constexpr Bilingual LibraryNotMade{"It could not make the help window.", "No pudo crear la ventana de ayuda."};
// The help window's tabs.
inline constexpr Bilingual Contents{"Contents", "Contenido"};
inline constexpr Bilingual Index{"Index", "Índice"};
inline constexpr Bilingual Search{"Search", "Buscar"};
// Caption of the search field, ending in a colon; SearchButton on the next line is the button
// beside it.
inline constexpr Bilingual LookFor{"Type a word:", "Escriba una palabra:"};
inline constexpr Bilingual SearchButton{"&Search", "&Buscar"};
}  // namespace help

namespace about {
// The about window's caption, a pair, while its Ok caption below is a plain view.
inline constexpr Bilingual Caption{"About", "Acerca"};
inline constexpr std::string_view Ok = "&Ok";
// A fixed line shown as it stands in both languages.
inline constexpr std::string_view WebSite = "Visit us at www.orvik-software.example";
}  // namespace about

namespace credits {
inline constexpr std::string_view Caption = "Credits";
// Credits texts are plain views, the same in both languages.
inline constexpr std::string_view Thanks =
    "Thanks to our testers, our translators, the paging companies and every operator who sent a page";
inline constexpr std::string_view Author = "by Orvik Software";
}  // namespace credits

// The program's start, before any window: a second copy in the same folder.
namespace program {
// A whole text with no places, picked by the language word like every pair.
inline constexpr Bilingual AlreadyRunning{
    "Tessivar is already running from this folder. Use the window that is open, or close it before starting "
    "Tessivar again.",
    "Tessivar ya se está ejecutando desde esta carpeta. Use la ventana abierta, o ciérrela antes de iniciar "
    "Tessivar de nuevo."};
}  // namespace program

// Failures of the serial port, the database and the program's files as the
// boxes word them; {0}, {1} ... are the values each one names.
namespace failures::serial {
inline constexpr Bilingual InvalidPortNumber{"Invalid port number", "Número de puerto no válido"};
// {0} is the port that is open.
inline constexpr Bilingual ChangeWhileOpen{
    "Operation not valid while the port is opened: close {0} before choosing another port",
    "Operación no válida con el puerto abierto: cierre {0} antes de escoger otro puerto"};
// Settings refused: InvalidSettings ({0} the settings), then the reason.
inline constexpr Bilingual InvalidSettings{"Invalid serial settings \"{0}\": ",
                                           "Configuración de la línea serie no válida \"{0}\": "};
// The reasons that follow InvalidSettings: with 9600,x,8,1 the box reads Invalid serial settings
// "9600,x,8,1": the parity must be one of n, e, o, m, s. The example 19200,e,7,1 is the same on
// both sides since it is the settings' own form.
inline constexpr Bilingual SettingsForm{"expected baud rate, parity, data bits and stop bits, such as 19200,e,7,1",
                                        "se esperan baudios, paridad, bits de datos y bits de parada, como 19200,e,7,1"};
// {0} is filled with the list of accepted baud rates.
inline constexpr Bilingual SettingsBaudRate{"the baud rate must be one of {0}", "los baudios deben ser uno de {0}"};
inline constexpr Bilingual SettingsParity{"the parity must be one of n, e, o, m, s",
                                          "la paridad debe ser una de n, e, o, m, s"};
inline constexpr Bilingual SettingsDataBits{"the data bits must be 5, 6, 7 or 8", "los bits de datos deben ser 5, 6, 7 u 8"};
// Spanish writes one and a half as 1,5, with its own decimal mark.
inline constexpr Bilingual SettingsStopBitsHalf{"1.5 stop bits are not supported; use 1 or 2",
                                                "1,5 bits de parada no se admiten; use 1 o 2"};
inline constexpr Bilingual SettingsStopBits{"the stop bits must be 1 or 2", "los bits de parada deben ser 1 o 2"};
// {0} is the handshaking value as given; the four accepted numbers are the same as
// HandshakingMustBe in modem_cfg names.
inline constexpr Bilingual InvalidHandshaking{
    "Invalid handshaking {0}: use 0 (none), 1 (XOn/XOff), 2 (RTS/CTS) or 3 (RTS/CTS and XOn/XOff)",
    "Negociación no válida {0}: use 0 (ninguna), 1 (XOn/XOff), 2 (RTS/CTS) o 3 (RTS/CTS y XOn/XOff)"};
// {0} is the input length as given.
inline constexpr Bilingual InvalidInputLength{"Invalid input length {0}", "Longitud de entrada no válida {0}"};
// {0} the port, as "COM2 (/dev/ttyS1)".
inline constexpr Bilingual AlreadyOpen{"Port already open: {0}", "El puerto ya está abierto: {0}"};
// {1} stands before {0} on both sides; fill places each value by its number, so the values still
// go in as port, then count.
inline constexpr Bilingual OutputLost{
    "{1} characters of output never left {0}: the line held them (flow control) and they were dropped when the "
    "port closed",
    "{1} caracteres de salida nunca salieron de {0}: la línea los retuvo (control de flujo) y se descartaron al "
    "cerrar el puerto"};
// {0} in this and the next texts is the port, worded like AlreadyOpen's.
inline constexpr Bilingual DoesNotExist{"{0} does not exist", "{0} no existe"};
inline constexpr Bilingual CannotOpen{"{0} cannot be opened: {1}", "{0} no se puede abrir: {1}"};
inline constexpr Bilingual NotSerialDevice{"{0} is not a serial device", "{0} no es un dispositivo serie"};
inline constexpr Bilingual InUse{"{0} is in use by another program", "{0} está en uso por otro programa"};
// {1} is the other process, as the text names it.
inline constexpr Bilingual InUseByProcess{"{0} is in use by process {1}", "{0} está en uso por el proceso {1}"};
inline constexpr Bilingual LockUnreadable{
    "{0} is locked by {1}, which this user cannot read. If no other program uses the port, ask the system "
    "administrator to delete that file.",
    "{0} está bloqueado por {1}, que este usuario no puede leer. Si ningún otro programa usa el puerto, pida al "
    "administrador del sistema que borre ese archivo."};
// {2} is the reason the stale lock file could not be removed; {1} is that file.
inline constexpr Bilingual StaleLockKept{
    "{0} is locked by the stale lock file {1} of a program that has ended, and this user may not remove it ({2}). "
    "Ask the system administrator to delete that file.",
    "{0} está bloqueado por el archivo de bloqueo {1}, que dejó un programa ya terminado, y este usuario no puede "
    "borrarlo ({2}). Pida al administrador del sistema que borre ese archivo."};
inline constexpr Bilingual Locked{"{0} is locked by {1}", "{0} está bloqueado por {1}"};
// {0} and {1} follow the colon in turn, each after its own colon and space.
inline constexpr Bilingual StateUnreadable{"Could not set comm state: {0}: {1}",
                                           "No se pudo configurar la línea: {0}: {1}"};
// {1} the settings, {2} the reason.
inline constexpr Bilingual SettingsRefused{"Could not set comm state: {0} refused {1}: {2}",
                                           "No se pudo configurar la línea: {0} rechazó {1}: {2}"};
// Lower-case like the reasons above, so it reads after the colon that SettingsRefused places
// before {2}.
inline constexpr Bilingual RateNotTaken{"the baud rate was not taken", "no aceptó los baudios"};
// {1} is the reason, in parentheses, after the port that stopped.
inline constexpr Bilingual DeviceLost{"{0} stopped working ({1}); the port has been closed",
                                      "{0} dejó de funcionar ({1}); el puerto fue cerrado"};
// A whole text with no places.
inline constexpr Bilingual NotOpen{"The device is not open", "El dispositivo no está abierto"};
// {0} is the port and {1} how many characters wait.
inline constexpr Bilingual OutputBufferFull{
    "The output buffer of {0} is full: {1} characters are waiting for the line; the text was not sent",
    "El búfer de salida de {0} está lleno: {1} caracteres esperan a la línea; el texto no se envió"};
}  // namespace failures::serial

namespace failures::files {
// {0} the file's name, {1} the reason.
inline constexpr Bilingual CannotRead{"Cannot read {0}: {1}", "No se puede leer {0}: {1}"};
// Same form as CannotRead: {0} the file's name, {1} the reason.
inline constexpr Bilingual CannotWrite{"Cannot write {0}: {1}", "No se puede escribir {0}: {1}"};
inline constexpr Bilingual CannotAppend{"Cannot append to {0}: {1}", "No se puede añadir a {0}: {1}"};
// An append that failed part way and whose part could not be taken back:
// {1} why it failed, {2} why the part stays.
inline constexpr Bilingual PartlyAppended{
    "Cannot append to {0}: {1}. The part that was written could not be taken back ({2}): the file now ends with "
    "an unfinished line.",
    "No se puede añadir a {0}: {1}. La parte que se escribió no pudo quitarse ({2}): el archivo termina ahora con "
    "una línea incompleta."};
// Used for a link, as its Spanish side says: the link could not be followed.
inline constexpr Bilingual CannotFollow{"Cannot follow {0}: {1}", "No se puede seguir el enlace {0}: {1}"};
inline constexpr Bilingual CannotDelete{"Cannot delete {0}: {1}", "No se puede borrar {0}: {1}"};
inline constexpr Bilingual CannotClear{"Cannot clear {0}: {1}", "No se puede vaciar {0}: {1}"};
// Reasons of the program's own.
inline constexpr Bilingual NotRegularFile{"it is not a regular file", "no es un archivo común"};
// The program's own reasons are lower-case so they read after the colon in {1} of the texts above:
// Cannot read modem.cfg: it is a folder.
inline constexpr Bilingual SymbolicLink{"it is a symbolic link", "es un enlace simbólico"};
inline constexpr Bilingual Folder{"it is a folder", "es una carpeta"};
inline constexpr Bilingual OtherUsersFile{"it belongs to another user", "pertenece a otro usuario"};
// Unlike the reasons above, this one names its file itself in {0}.
inline constexpr Bilingual TooLarge{"{0} is too large to read", "{0} es demasiado grande para leerlo"};
inline constexpr Bilingual InputPastEnd{"Input past end of file", "Se leyó más allá del final del archivo"};
// {0} is the database's name.
inline constexpr Bilingual DatabaseNotOpen{"The database {0} is not open.", "La base de datos {0} no está abierta."};
// A whole text with no places.
inline constexpr Bilingual InvalidUseOfNull{"Invalid use of Null", "Uso no válido de Null"};
// {0} the folder, {1} why it cannot be locked, {2} the lock file, {3} why that cannot.
inline constexpr Bilingual FolderNotLockable{
    "Tessivar cannot make sure that it is the only copy running from {0}: neither the folder ({1}) nor the file "
    "{2} ({3}) can be locked. Remove {2} or give it to your user, and make sure you may read the folder; then "
    "start Tessivar again.",
    "Tessivar no puede asegurarse de ser la única copia que se ejecuta desde {0}: no se puede bloquear ni la "
    "carpeta ({1}) ni el archivo {2} ({3}). Borre {2} o déselo a su usuario, y asegúrese de que puede leer la "
    "carpeta; luego inicie Tessivar de nuevo."};
}  // namespace failures::files

// The system's reasons, by errno; a reason not listed is given as the
// system words it.
namespace failures::system_errors {
// number holds an errno constant from <cerrno>; those values differ between systems, so the table
// is built from the names and never from fixed numbers.
struct Reason {
    int number;
    Bilingual text;
};
// Twenty-two entries, each a name from <cerrno> with its pair. For a number not among them, Other
// below is used: its English side shows only the system's words, {1}, while its Spanish side adds
// the number, as in error N del sistema (the system's words).
inline constexpr Reason kReasons[] = {
    {EPERM, {"Operation not permitted", "Operación no permitida"}},
    {ENOENT, {"No such file or directory", "No existe el archivo o la carpeta"}},
    {EIO, {"Input/output error", "Error de entrada/salida"}},
    {ENXIO, {"No such device or address", "No existe el dispositivo o la dirección"}},
    {EAGAIN, {"Resource temporarily unavailable", "Recurso no disponible por el momento"}},
    {ENOMEM, {"Cannot allocate memory", "No hay memoria suficiente"}},
    {EACCES, {"Permission denied", "Permiso denegado"}},
    {EBUSY, {"Device or resource busy", "Dispositivo o recurso ocupado"}},
    {EEXIST, {"File exists", "El archivo ya existe"}},
    {ENODEV, {"No such device", "No existe el dispositivo"}},
    {ENOTDIR, {"Not a directory", "No es una carpeta"}},
    {EISDIR, {"Is a directory", "Es una carpeta"}},
    {EINVAL, {"Invalid argument", "Argumento no válido"}},
    {EMFILE, {"Too many open files", "Demasiados archivos abiertos"}},
    {ENOTTY, {"Inappropriate ioctl for device", "Operación no apropiada para el dispositivo"}},
    {ETXTBSY, {"Text file busy", "Archivo de texto ocupado"}},
    {EFBIG, {"File too large", "Archivo demasiado grande"}},
    {ENOSPC, {"No space left on device", "No queda espacio en el dispositivo"}},
    {EROFS, {"Read-only file system", "Sistema de archivos de solo lectura"}},
    {ELOOP, {"Too many levels of symbolic links", "Demasiados niveles de enlaces simbólicos"}},
    {ENAMETOOLONG, {"File name too long", "Nombre de archivo demasiado largo"}},
    {EDQUOT, {"Disk quota exceeded", "Cuota de disco excedida"}},
};
// A reason not in the list: {0} the number, {1} the system's words.
inline constexpr Bilingual Other{"{1}", "error {0} del sistema ({1})"};
}  // namespace failures::system_errors

namespace failures::database {
// {0} is a table's name, shown between single quotes on both sides.
inline constexpr Bilingual TableNotFound{
    "The database cannot find the table '{0}'. Make sure it exists and that its name is spelled correctly.",
    "La base de datos no encuentra la tabla '{0}'. Asegúrese de que existe y de que su nombre está bien escrito."};
// {0} is the table's name, in single quotes.
inline constexpr Bilingual TableExists{"Table '{0}' already exists.", "La tabla '{0}' ya existe."};
// {0} is the refused name, in single quotes.
inline constexpr Bilingual NotValidName{
    "'{0}' is not a valid name. Make sure that it does not include invalid characters or punctuation and that it "
    "is not too long.",
    "'{0}' no es un nombre válido. Asegúrese de que no tiene caracteres o signos de puntuación no válidos y de que "
    "no es demasiado largo."};
// {0} is the table that holds the related records.
inline constexpr Bilingual RelatedRecords{
    "The record cannot be deleted or changed because table '{0}' includes related records.",
    "El registro no se puede borrar ni cambiar porque la tabla '{0}' tiene registros relacionados."};
// Whole texts with no places, from here to FieldNotFound.
inline constexpr Bilingual NoCurrentRecord{"No current record.", "No hay registro activo."};
inline constexpr Bilingual DuplicateKey{
    "The changes you requested to the table were not successful because they would create duplicate values in the "
    "index, primary key, or relationship. Change the data in the field or fields that contain duplicate data, "
    "remove the index, or redefine the index to permit duplicate entries and try again.",
    "Los cambios pedidos en la tabla no se hicieron porque crearían valores duplicados en el índice, la clave "
    "principal o la relación. Cambie los datos del campo o los campos que tienen datos duplicados, quite el índice "
    "o defínalo de nuevo para que permita entradas duplicadas, e inténtelo otra vez."};
// A whole text; Null stays as written on both sides.
inline constexpr Bilingual NullKey{"Index or primary key cannot contain a Null value.",
                                   "Un índice o una clave principal no puede contener un valor Null."};
inline constexpr Bilingual FieldTooSmall{
    "The field is too small to accept the amount of data you attempted to add.",
    "El campo es demasiado pequeño para aceptar la cantidad de datos que intentó añadir."};
inline constexpr Bilingual RecordDeleted{"Record is deleted.", "El registro está borrado."};
inline constexpr Bilingual FieldNotFound{"Item not found in this collection.",
                                         "No se encontró el elemento en esta colección."};
// The record calls Update, CancelUpdate, AddNew and Edit keep their names on both sides.
inline constexpr Bilingual NoUpdateInProgress{"Update or CancelUpdate without AddNew or Edit.",
                                              "Update o CancelUpdate sin AddNew o Edit."};
inline constexpr Bilingual NoTransaction{
    "You tried to commit or rollback a transaction without first beginning a transaction.",
    "Intentó confirmar o deshacer una transacción sin haberla comenzado."};
// A whole text for a transaction begun while a snapshot is read.
inline constexpr Bilingual TransactionWhileReading{
    "A transaction cannot begin while a snapshot is being read.",
    "No se puede comenzar una transacción mientras se lee una instantánea."};
inline constexpr Bilingual NotValidBookmark{"Not a valid bookmark.", "Marcador no válido."};
inline constexpr Bilingual NotSupported{"Operation is not supported for this type of object.",
                                        "Operación no admitida para este tipo de objeto."};
// A whole text for an object that is closed or no longer set.
inline constexpr Bilingual ObjectClosed{"Object invalid or no longer set.",
                                        "El objeto no es válido o ya no está establecido."};
// Two forms of one failure, without and with the file's name, which fills {0}.
inline constexpr Bilingual UnrecognizedFormat{"Unrecognized database format.", "Formato de base de datos no reconocido."};
inline constexpr Bilingual UnrecognizedFormatOf{"Unrecognized database format '{0}'.",
                                                "Formato de base de datos no reconocido '{0}'."};
// {0} is the file that could not be opened.
inline constexpr Bilingual CannotOpenFile{
    "The database cannot open the file '{0}'. It may be in use, or you may need permission to view its data.",
    "La base de datos no puede abrir el archivo '{0}'. Puede estar en uso, o puede necesitar permiso para ver sus "
    "datos."};
// {0} is the path that names something other than a regular file.
inline constexpr Bilingual NotRegularFile{"The database cannot open '{0}': it is not a regular file.",
                                          "La base de datos no puede abrir '{0}': no es un archivo común."};
// {0} is the path, in single quotes.
inline constexpr Bilingual PathNotFound{"'{0}' is not a valid path. Make sure that the path name is spelled correctly.",
                                        "'{0}' no es una ruta válida. Asegúrese de que la ruta está bien escrita."};
// A failure the engine words itself ({0} its words): in Spanish its meaning
// first where it is one of these, else the lead-in.
inline constexpr Bilingual Engine{"{0}", "La base de datos informó un error: {0}"};
// English shows the engine's own words alone; Spanish puts a meaning first and the engine's words
// in parentheses, as in La base de datos está ocupada por otro programa (the engine's words).
inline constexpr Bilingual EngineBusy{"{0}", "La base de datos está ocupada por otro programa ({0})"};
inline constexpr Bilingual EngineReadOnly{"{0}", "La base de datos no se puede escribir ({0})"};
inline constexpr Bilingual EngineDiskError{"{0}", "Error de lectura o escritura en el disco de la base de datos ({0})"};
inline constexpr Bilingual EngineCorrupt{"{0}", "El archivo de la base de datos está dañado ({0})"};
inline constexpr Bilingual EngineFull{"{0}", "La base de datos o el disco están llenos ({0})"};
// The last engine form, for a database that cannot be opened.
inline constexpr Bilingual EngineCannotOpen{"{0}", "La base de datos no se puede abrir ({0})"};
}  // namespace failures::database

// What is wrong in modem.cfg, said under the failure it caused.
namespace failures::modem_cfg {
// The items in the file's order; in Spanish with their article, as the lines
// below place them.
inline constexpr Bilingual kItemNames[] = {
    {"port", "del puerto"},
    {"baud rate", "de los baudios"},
    {"init string", "de la cadena de inicialización"},
    {"dial mode", "del modo de marcado"},
    {"handshaking", "de la negociación"},
    {"send CR", "del envío de CR"},
    {"time-out", "del tiempo de espera"},
    {"dial prefix", "del prefijo de marcado"},
};
// {0} the item's name, {1} its place, {2} its value as Quoted or Cut gives it.
inline constexpr Bilingual ItemEmpty{"modem.cfg: the {0} item (item {1} of 8) is empty",
                                     "modem.cfg: el valor {0} (valor {1} de 8) está vacío"};
// The 8 in these texts and in EndsEarly matches the eight entries of kItemNames, so adding an item
// means changing both. With {0} as kItemNames[0] and {1} as 1, ItemEmpty reads the port item (item
// 1 of 8) is empty, or el valor del puerto (valor 1 de 8) está vacío.
inline constexpr Bilingual ItemIs{"modem.cfg: the {0} item (item {1} of 8) is {2}",
                                  "modem.cfg: el valor {0} (valor {1} de 8) es {2}"};
// Wraps a short value in double quotes, the same on both sides; a long value goes through Cut
// instead, and either result fills {2} of ItemIs.
inline constexpr Bilingual Quoted{"\"{0}\"", "\"{0}\""};
// A long value: its start, {1} its length in characters.
inline constexpr Bilingual Cut{"\"{0}...\" ({1} characters)", "\"{0}...\" ({1} caracteres)"};
// What the item must hold, where the failure above it does not say.
inline constexpr Bilingual PortMustBe{"; it must be 1, 2, 3 or 4", "; debe ser 1, 2, 3 o 4"};
// Each MustBe text begins with a semicolon and a space so it can be appended straight after
// ItemIs; the four numbers match those failures::serial::InvalidHandshaking names.
inline constexpr Bilingual HandshakingMustBe{"; it must be 0, 1, 2 or 3", "; debe ser 0, 1, 2 o 3"};
// TONE and PULSE stay in English on both sides, the same words NoDialModeText uses.
inline constexpr Bilingual DialModeMustBe{"; it must be TONE or PULSE", "; debe ser TONE o PULSE"};
// A file that ends early: {0} the items it holds, {1} the first missing one's name.
inline constexpr Bilingual EndsEarly{"modem.cfg holds {0} of its 8 items; it ends before the {1} item.",
                                     "modem.cfg tiene {0} de sus 8 valores; termina antes del valor {1}."};
// Send, when the settings it lacks are those start-up could not take into
// use: {0} what was wrong then.
inline constexpr Bilingual AtStartUp{"When Tessivar started it could not take modem.cfg into use:\n{0}",
                                     "Al iniciar, Tessivar no pudo usar modem.cfg:\n{0}"};
}  // namespace failures::modem_cfg

}  // namespace tv::res
