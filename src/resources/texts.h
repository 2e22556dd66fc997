#pragma once
// The one table of the program's English/Spanish text pairs. A text is chosen
// by the language word at the moment it is shown: English when the word is
// "ENGLISH", Spanish for any other word.
#include <initializer_list>
#include <string>
#include <string_view>

namespace tv::res {

struct Bilingual {
    std::string_view en;
    std::string_view es;
};

inline std::string pick(const Bilingual& t, std::string_view languageWord) {
    return std::string(languageWord == "ENGLISH" ? t.en : t.es);
}

// A text with its places {0}, {1} ... filled, in that order.
inline std::string fill(std::string text, std::initializer_list<std::string_view> values) {
    std::size_t index = 0;
    for (std::string_view value : values) {
        const std::string place = "{" + std::to_string(index++) + "}";
        for (auto at = text.find(place); at != std::string::npos; at = text.find(place, at + value.size()))
            text.replace(at, place.size(), value);
    }
    return text;
}

// Texts that read the same in both languages.
inline constexpr std::string_view kProductTitle = "Tessivar 1.1";
inline constexpr std::string_view kProductTitleV = "Tessivar v1.1";

namespace main_window {
// Fixed captions.
inline constexpr Bilingual Label4{"User:", "Usuario:"};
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
inline constexpr Bilingual SSCommand3{"&Initialize the modem", "&Inicializar modem"};
inline constexpr Bilingual SSCommand7{"&Add to queue", "&Añadir a cola"};
inline constexpr Bilingual SSCommand8{"S&tore Message", "&Guardar mensaje"};
inline constexpr Bilingual SSCommand9{"R&etrieve message", "&Recuperar mensaje"};
inline constexpr Bilingual SSCommand11{"&Group Paging", "&Mensajes a grupos"};
inline constexpr Bilingual SSCommand6{"&Clear", "&Borrar"};

// Status prefixes.
inline constexpr Bilingual Chars{"Chars: ", "Carac: "};
inline constexpr Bilingual QueueMessages{"Queue Messages: ", "Mensajes en cola: "};
inline constexpr Bilingual TimeOut{"Time Out: ", "Tiempo: "};
inline constexpr Bilingual PortOpen{"Port: Open", "Puerto: Abierto"};
inline constexpr Bilingual PortClosed{"Port: Closed", "Puerto: Cerrado"};

// Menus.
inline constexpr Bilingual mnuFile{"&File", "&Archivo"};
inline constexpr Bilingual mnuSetup{"&Setup", "&Configuración"};
inline constexpr Bilingual mnuPagin{"&Paging Company", "&Menú compañias"};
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
inline constexpr Bilingual AlreadyInitialized{"The modem was already initialized", "El modem ya fue inicializado"};
inline constexpr Bilingual AlreadyInitializedTitle{"Tessivar v1.1", "Tessivar v1.1 "};
inline constexpr Bilingual PortNotAvailable{"The serial port you selected is not available",
                                            "El puerto de comunicaciones que ústed selecciono no esta disponible"};

// Send without settings it can dial with.
inline constexpr Bilingual NoDialPortText{
    "The modem settings name no serial port, so nothing was dialled. Choose the port (Com 1 to Com 4) on the "
    "Modem tab of the setup window and press Apply.",
    "La configuración del modem no indica ningún puerto, no se marcó nada. Escoja el puerto (Com 1 a Com 4) en la "
    "pestaña Modem de la configuración y presione Aplicar."};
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
inline constexpr Bilingual CarrierLost{"The line was dropped (NO CARRIER)", "Se perdió la línea (NO CARRIER)"};
inline constexpr Bilingual CarrierLostText{
    "The modem lost the line (NO CARRIER) during the call: the call was ended and the pages not sent stay in the "
    "queue.",
    "El modem perdió la línea (NO CARRIER) durante la llamada: se terminó la llamada y los mensajes no enviados "
    "quedan en la cola."};
inline constexpr Bilingual LineLostText{
    "The serial port stopped working and has been closed. Queued pages are kept.",
    "El puerto de comunicaciones dejó de funcionar y fue cerrado. Los mensajes en cola se conservan."};

// The queue's rows were gone when the call came to send them.
inline constexpr Bilingual QueueNotSent{"Queue not sent", "Cola no enviada"};
inline constexpr Bilingual QueueGoneText{
    "The queued pages were removed from the database while the call ran, so they were not sent. Pages not "
    "sent: {0}.",
    "Los mensajes en cola fueron borrados de la base de datos durante la llamada y no se enviaron. Mensajes no "
    "enviados: {0}."};
// Pages that went out but whose log lines could not be written.
inline constexpr Bilingual NotLoggedText{
    "{0}\n\nPages sent but missing from the page log: {1}.",
    "{0}\n\nMensajes enviados que no quedaron en la bitácora: {1}."};

// Start-up found pages that an earlier run left in the queue.
inline constexpr Bilingual UnsentQueueText{
    "Queued pages of the last run that were not sent: {0}. They have been removed from the queue; send them "
    "again if they are still needed.",
    "Mensajes en cola de la última ejecución que no fueron enviados: {0}. Fueron eliminados de la cola; "
    "envíelos de nuevo si todavía hacen falta."};

// Status lines of the call.
inline constexpr Bilingual WaitingForResponse{"Waiting for response", "Esperando por respuesta"};
inline constexpr Bilingual DialingNow{"Dialing now", "Discando ahora"};
inline constexpr Bilingual Dialing{"Dialing ", "Discando "};
inline constexpr Bilingual DidNotAnswer{"Paging company did not answer", "Compañia de mensajes no contesto"};
inline constexpr Bilingual Disconnected{"Disconnected - Thank you", "Desconectado - Gracias"};

// Terminal watch.
inline constexpr Bilingual Busy{"Paging Company is busy", "Compañia de mensajes esta ocupada"};
inline constexpr Bilingual PhoneBusyText{"Phone is Busy", "Teléfono ocupado"};
inline constexpr Bilingual PhoneBusyTitle{"Busy", "Ocupado"};
inline constexpr Bilingual Connecting{"Connecting to Paging Company", "Conectando a compañia de mensajes"};
inline constexpr Bilingual AckReceived{"Acknowledgement received", "Verificación recibida"};
inline constexpr Bilingual AckAuthentic{"Authentic acknowledgement", "Verificación auténtica"};
inline constexpr Bilingual AckNotAuthentic{"Acknowledgement not 100% authentic", "Verificación no es 100% auténtica"};
inline constexpr Bilingual UnitInvalid{"Paging unit is invalid. Aborting!!", "Unidad es inválida"};
inline constexpr Bilingual LoginFailedText{"Login was not succesful", "Entrada al sistema no exitosa"};
inline constexpr Bilingual LoginFailedTitle{"Aborting transmission", "Transmisión abortada"};

// Schedule.
inline constexpr Bilingual Logon{"Logon to system", "Entrando a sistema"};
inline constexpr Bilingual SendingPin{"Sending Pin Id", "Enviando número de unidad"};
inline constexpr Bilingual SendingMessage{"Sending Message", "Enviando mensaje"};
inline constexpr Bilingual Disconnecting{"Disconnecting from Paging Company", "Desconectando"};
inline constexpr Bilingual QueueSent{"Queue sent", "Cola enviada"};
inline constexpr Bilingual EndSuccessful{"End of Transmission - Successful", "Final de transmision - Exitosa"};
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
inline constexpr Bilingual StoreEmptyText{"Message box is empty, please type a message",
                                          "No hay mensaje escrito, por favor entrelo"};
inline constexpr Bilingual StoreEmptyTitle{"Warning", "Advertencia"};
}  // namespace call

// Settings longer than a modem takes on one command line ({0} the length,
// {1} the limit), from the Modem tab or from a modem.cfg written by hand.
namespace modem_limits {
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
inline constexpr Bilingual DialLineTooLong{
    "The dial command for this paging company is {0} characters long, and a modem takes at most {1}. Shorten "
    "the dial prefix or the company's modem number.",
    "El comando de marcado para esta compañia tiene {0} caracteres y un modem acepta a lo sumo {1}. Acorte el "
    "prefijo de marcado o el número de modem de la compañia."};
}  // namespace modem_limits

namespace commands {
inline constexpr Bilingual QuitQuestion{"Do you want to quit?", "¿Desea terminar ahora?"};
inline constexpr Bilingual CleanQuestion{
    "Are you sure you want to clear all the information in the database?",
    "¿Esta ústed seguro que desea borrar toda la información de su base de datos?"};
inline constexpr Bilingual CopyrightTitle{"Copyright notice", "Derechos de autor"};
inline constexpr Bilingual ProgrammedBy{"Programmed by: ", "Programado por: "};
}  // namespace commands

namespace setup_window::setup_shell {
inline constexpr Bilingual Caption{"Tessivar v1.1 - Setup Mode", "Tessivar v1.1 - Configuración"};
inline constexpr Bilingual Tab0{"Modem", "Modem"};
inline constexpr Bilingual Tab1{"Users", "Usuarios"};
inline constexpr Bilingual Tab2{"Paging Companies", "Compañias"};
inline constexpr Bilingual Tab3{"Groups", "Grupos"};
inline constexpr Bilingual Tab4{"Group View", "Vistazo a grupos"};
inline constexpr Bilingual SSCommand2{"&Back to Main Menu", "&Regresar menú principal"};
// Tab 0.
inline constexpr Bilingual Label1{"Communication Port:", "Puerto:"};
inline constexpr Bilingual Label2{"Baud Rate:", "Baudios:"};
inline constexpr Bilingual Label3{"Modem Init String:", "Inicialización:"};
inline constexpr Bilingual Label4{"Dial Mode:", "Método discado:"};
inline constexpr Bilingual Label5{"Handshaking:", "Negociación:"};
inline constexpr Bilingual Label11{"Time Out:", "Tiempo:"};
inline constexpr Bilingual SSPanel1{"seconds", "segundos"};
inline constexpr Bilingual Label18{"Dial Prefix:", "Prefijo:"};
inline constexpr Bilingual chkCR{"Send CR at login", "Enviar CR"};
inline constexpr Bilingual SSCommand1{"&Apply", "&Aplica"};
// Tab 1.
inline constexpr Bilingual Label6{"Person's Name:", "Nombre persona:"};
inline constexpr Bilingual Label7{"Unit Number:", "Número unidad:"};
inline constexpr Bilingual Label8{"Paging Company:", "Compañia de mensajes:"};
inline constexpr Bilingual cboCompany{"Available Companies", "Compañias disponibles"};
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
inline constexpr Bilingual Label16{"Password:", "Código de acceso:"};
inline constexpr Bilingual SSCommand3{"Cancel", "Cancelar"};
inline constexpr Bilingual cmdNewP{"&New Paging Company", "&Nueva compañia"};
inline constexpr Bilingual cmdSaveP{"S&ave info", "&Guardar compañia"};
inline constexpr Bilingual cmdCountP{"&Count Companies", "&Contar compañias"};
inline constexpr Bilingual cmdSearchP{"&Search Company", "&Buscar compañia"};
inline constexpr Bilingual cmdDeleteP{"&Delete Company", "B&orrar compañia"};
inline constexpr Bilingual cmdEditP{"&Edit Paging Company", "&Editar compañia de mensajes"};
// Tab 3.
inline constexpr Bilingual Label12{"Group Name:", "Nombre grupo:"};
inline constexpr Bilingual SSCommand6{"&Create Group", "&Crear nuevo grupo"};
inline constexpr Bilingual Label13{"Available Groups:", "Grupos disponibles:"};
inline constexpr Bilingual Combo5{"Your Groups", "Grupos existentes"};
// Save on a record tab whose rows the load could not read.
inline constexpr Bilingual NothingSaved{"Nothing was saved: the database could not be read when this window opened.",
                                        "No se guardó nada: la base de datos no se pudo leer al abrir esta ventana."};
inline constexpr Bilingual SSCommand13{"&Remove Group", "&Remover grupo"};
inline constexpr Bilingual Label14{"Persons available:", "Personas disponibles:"};
inline constexpr Bilingual Label15{"Members of this group:", "Miembros de este grupo:"};
}  // namespace setup_window::setup_shell

namespace setup_window::modem_tab {
inline constexpr Bilingual SavedText{"Modem configuration has been saved", "Configuración del modem ha sido guardada"};
inline constexpr Bilingual SavedTitle{"Setup commited", "Configuración"};
inline constexpr Bilingual ReplaceUnreadable{
    "modem.cfg could not be read when this window opened, so these are not its settings. Replace it with them?",
    "modem.cfg no se pudo leer al abrir esta ventana; estos no son sus valores. ¿Reemplazarlo con ellos?"};
}  // namespace setup_window::modem_tab

namespace setup_window::groups_tab {
inline constexpr Bilingual TypeGroupName{"You must type the name of this group", "Escriba el nombre de este grupo"};
inline constexpr Bilingual NoPersonsText{"There are no persons to add to groups now",
                                         "No hay personas para añadir a los grupos ahora mismo"};
inline constexpr Bilingual NoPersonsTitle{"Group was not created", "Grupo no fue creado"};
// "Group " + table name + one of these two.
inline constexpr Bilingual GroupPrefix{"Group ", "Grupo "};
inline constexpr Bilingual AlreadyExists{" already exists in database", " ya existe en la base de datos"};
inline constexpr Bilingual Created{" successfully created", " fue creado exitosamente"};
inline constexpr Bilingual DeleteQuestion{"Are you sure you want to delete this group?",
                                          "¿Esta ústed seguro que desea borrar este grupo?"};
inline constexpr Bilingual SelectGroupToRemove{"You must select a group to remove", "Seleccione el grupo que desea remover"};
inline constexpr Bilingual GroupDeleted{"Group sucessfully deleted", "Grupo fue exitosamente removido"};
inline constexpr Bilingual SelectGroupToAdd{"You must select a group before adding members to it",
                                            "Debe seleccionar un grupo antes de añadirle miembros"};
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
inline constexpr std::string_view PinPrefix = "PIN #:";
inline constexpr std::string_view ModemPrefix = "Modem #:";
}  // namespace setup_window::group_view

namespace setup_window::persons_tab {
inline constexpr Bilingual AvailableCompanies{"Available Companies", "Compañias disponibles"};
// Save's checks.
inline constexpr Bilingual NameMissing{"Please type the person's name", "Entre el nombre de la persona"};
inline constexpr Bilingual UnitMissing{"Please type the person's unit number", "Entre el número de unidad"};
inline constexpr Bilingual CompanyMissing{"You have to select the Paging Company",
                                          "Escoja una compañia de mensajes para este usuario"};
inline constexpr Bilingual BeCareful{"Be careful", "Precaución"};
// A name another person already has: the name stands between NameTaken and NameTakenEnd.
inline constexpr Bilingual NameTaken{"Another person is already called ", "Ya hay otra persona con el nombre "};
inline constexpr Bilingual NameTakenEnd{"; please type a different name", "; escriba un nombre distinto"};
// A new company whose modem number differs from the other members of the
// person's groups: the name, then the groups.
inline constexpr Bilingual GroupsOfOtherCompany{" belongs to groups of another paging company; remove this person from them first: ",
                                                " pertenece a grupos de otra compañia de mensajes; remuévalo de ellos primero: "};
// Save's reports: the name stands before Included, between ChangesTo and ChangesCommitted.
inline constexpr Bilingual Included{" was included in your database.", " fue incluido en su base de datos."};
inline constexpr Bilingual IncludedTitle{"Record successfully commited", "Récord guardado exitosamente"};
inline constexpr Bilingual ChangesTo{"Changes to ", "Cambios a "};
inline constexpr Bilingual ChangesCommitted{" were commited in your database.",
                                            " fueron guardados exitosamente en su base de datos."};
inline constexpr Bilingual ChangesTitle{"Changes successfully commited", "Cambios exitosos"};
// Delete.
inline constexpr std::string_view NobodyToDelete = "There is nobody to delete";
inline constexpr Bilingual DeleteQuestion{"Are you sure you want to delete ", "¿Esta ústed seguro que quiere borrar a "};
inline constexpr Bilingual DeleteQuestionEnd{"'s record from the database?", " de la base de datos?"};
// Count.
inline constexpr Bilingual NoRecords{"There are no records in your database", "No encontré récords en su base de datos"};
inline constexpr Bilingual ThereAre{"There are ", "Hay un total de "};
inline constexpr Bilingual RecordsInDatabase{" records in your database", " récords en su base de datos"};
inline constexpr Bilingual ForYourInformation{"For your information", "Para su información"};
inline constexpr Bilingual CountWhileAdding{"You are currently adding an user, finish first",
                                            "Esta ústed añadiendo un usuario, termine primero"};
inline constexpr Bilingual CountWhileEditing{"You are currently editing an user, finish first",
                                             "Esta ústed editando un usuario, termine primero"};
inline constexpr Bilingual Careful{"Careful", "Precaución"};
// Search.
inline constexpr Bilingual SearchPrompt{"Please enter the person's name you want to search",
                                        "Entre el nombre de la persona que desea buscar"};
inline constexpr Bilingual SearchTitle{"Searching Person", "Búsqueda"};
inline constexpr Bilingual NotFound{"There is nobody with the ", "No hay nadie con el nombre "};
inline constexpr Bilingual NotFoundEnd{" name in the database", " en la base de datos"};
inline constexpr Bilingual NotFoundTitle{"Person not found", "No encontré"};
// Next and Previous.
inline constexpr Bilingual MoveWhileAdding{"You are currently adding an user, finish first",
                                           "Termine de añadir el usuario primero"};
inline constexpr Bilingual MoveWhileEditing{"You are currently editing an user, finish first",
                                            "Termine de editar el usuario primero"};
inline constexpr std::string_view ErrorTitle = "Error";
}  // namespace setup_window::persons_tab

namespace setup_window::companies_tab {
// Save's checks.
inline constexpr Bilingual NameMissing{"Please type the company name", "Entre el nombre de la compañia"};
inline constexpr Bilingual PhoneMissing{"Please type the company's modem phone number",
                                        "Entre el número de modem de la compañia"};
inline constexpr Bilingual PasswordMissing{"You must supply a password to login to the Paging Company",
                                           "Entre el código de acceso de esta compañia"};
inline constexpr Bilingual BeCareful{"Be careful", "Precaución"};
// Save's reports: the name stands before Included, between ChangesTo and ChangesCommitted.
inline constexpr Bilingual Included{" was included in your database.", " fue incluida en su base de datos."};
inline constexpr Bilingual IncludedTitle{"Record successfully commited", "Récord guardado exitosamente"};
inline constexpr Bilingual ChangesTo{"Changes to ", "Cambios a "};
inline constexpr Bilingual ChangesCommitted{" were commited in your database.",
                                            " fueron guardados exitosamente en su base de datos."};
inline constexpr Bilingual ChangesTitle{"Changes successfully commited", "Cambios guardados exitosamente"};
// Delete.
inline constexpr std::string_view NothingToDelete = "There is not any Paging Company to delete";
inline constexpr Bilingual DeleteQuestion{"Are you sure you want to delete ", "¿Esta ústed seguro de que desea borrar "};
inline constexpr Bilingual DeleteQuestionEnd{"'s record from the database?", " de su base de datos?"};
inline constexpr Bilingual DeleteNotAllowed{
    "You can not delete this company because there are users in your database that belong to ",
    "Esta compañia no puede ser borrada ahora, ya que hay usuarios en su base de datos que pertenecen a "};
inline constexpr Bilingual DeleteNotAllowedTitle{"Delete not allowed", "Borrar no esta permitido"};
// Count.
inline constexpr Bilingual NoRecords{"There are no records in your database", "No encontr ningún récord en su base de datos"};
inline constexpr Bilingual ThereAre{"There are ", "Encontré "};
inline constexpr Bilingual RecordsInDatabase{" records in your database", " récords en su base de datos"};
inline constexpr Bilingual ForYourInformation{"For your information", "Para su información"};
inline constexpr Bilingual CountWhileAdding{"You are currently adding a company, finish first",
                                            "Esta ústed añadiendo una compañia, termine primero"};
inline constexpr Bilingual CountWhileEditing{"You are currently editing an company, finish first",
                                             "Esta ústed editando una compañia, termine primero"};
inline constexpr Bilingual Careful{"Careful", "Precaución"};
// Search.
inline constexpr Bilingual SearchPrompt{"Please enter the company's name you want to search",
                                        "Entre el nombre de la compañia de mensajes que desea buscar"};
inline constexpr Bilingual SearchTitle{"Searching Company", "Búsqueda"};
inline constexpr Bilingual NotFound{"There is no company with the name ", "No encontré ninguna compañia con el nombre de "};
inline constexpr Bilingual NotFoundEnd{" name in the database", " en su base de datos"};
inline constexpr Bilingual NotFoundTitle{"Company not found", "Compañia no encontrada"};
// Next and Previous.
inline constexpr Bilingual MoveWhileAdding{"You are currently adding a paging company, finish first",
                                           "Termine de añadir la compañia primero"};
inline constexpr Bilingual NextWhileEditing{"You are currently editing a paging company, finish first",
                                            "Termine de editar la compañia primero"};
inline constexpr Bilingual PreviousWhileEditing{"You are currently editing an company, finish first",
                                                "Termine de editar la compañia primero"};
inline constexpr std::string_view ErrorTitle = "Error";
}  // namespace setup_window::companies_tab

namespace predefined_window {
inline constexpr Bilingual Caption{"Pre-defined messages", "Mensajes pre-definidos"};
inline constexpr Bilingual Label1{"Topic:", "Tópico:"};
inline constexpr Bilingual Label2{"Message:", "Mensaje:"};
inline constexpr Bilingual TopicPrompt{"Message Topic", "Tópico del mensaje"};
inline constexpr Bilingual SSCommand4{"&Save Message", "&Guardar"};
inline constexpr Bilingual SSCommand1{"&Clear", "&Limpiar"};
inline constexpr Bilingual SSCommand2{"&Remove", "&Borrar"};
inline constexpr Bilingual SSCommand3{"&Unload Me", "&Regresar"};
inline constexpr Bilingual SSCommand5{"&Post the message", "A&ctivar mensaje"};
// Save's checks.
inline constexpr Bilingual TypeTopic{"Type a message topic", "Entre un tópico para el mensaje"};
inline constexpr Bilingual TypeMessage{"Type a message", "Entre un mensaje"};
inline constexpr std::string_view NotAllowedTitle = "Not allowed";
inline constexpr std::string_view ErrorTitle = "Error";
}  // namespace predefined_window

namespace log_viewer {
inline constexpr Bilingual Caption{"Tessivar v1.1 - Log file", "Tessivar v1.1 - Bitácora"};
inline constexpr std::string_view SSCommand1 = "&Ok";
inline constexpr Bilingual SSCommand2{"&Clear", "&Borrar"};
inline constexpr std::string_view ErrorTitle = "Error";
}  // namespace log_viewer
namespace system_info {
// The system-information window and its report: English in both languages.
inline constexpr std::string_view Caption = "System Information";
// General lines: labels padded to 21 characters, then "= ".
inline constexpr std::string_view OperatingSystem = "Operating System     = ";
inline constexpr std::string_view WindowsVersion = "Windows version      = ";
inline constexpr std::string_view UserName = "User name            = ";
inline constexpr std::string_view WindowsDirectory = "Windows Directory    = ";
inline constexpr std::string_view SystemDirectory = "System Directory     = ";
inline constexpr std::string_view TempDirectory = "Temp Directory       = ";
inline constexpr std::string_view KeyboardType = "Keyboard Type        = ";
inline constexpr std::string_view FunctionKeys = "Functionkeys         = ";
inline constexpr std::string_view ComputerName = "Computername         = ";
inline constexpr std::string_view NumberOfProcessors = "Number of Processors = ";
inline constexpr std::string_view ActiveProcessor = "Active Processor     = #";
inline constexpr std::string_view ProcessorType = "Processor Type       = ";
inline constexpr std::string_view TotalRam = "Total RAM            = ";
inline constexpr std::string_view FreeRam = "Free RAM             = ";
inline constexpr std::string_view RamUsed = "RAM used             = ";
inline constexpr std::string_view Kb = " Kb";
inline constexpr std::string_view Percent = " %";
inline constexpr std::string_view RemovableDrives = "Removable drives     = ";
inline constexpr std::string_view FixedDrives = "Fixed drives         = ";
inline constexpr std::string_view CdRomDrives = "CD-ROM drives        = ";
inline constexpr std::string_view RamDrives = "RAM drives           = ";
inline constexpr std::string_view NetworkDrives = "Network drives       = ";
// A drive's block: labels padded to 18 characters, then "= ".
inline constexpr std::string_view Disk = "Disk ";
inline constexpr std::string_view DiskEnd = " :";
inline constexpr std::string_view DriveType = "Drive Type        = ";
inline constexpr std::string_view TotalDiskSpace = "Total disk space  = ";
inline constexpr std::string_view FreeDiskSpace = "Free disk space   = ";
inline constexpr std::string_view VolumeLabel = "Volumelabel       = ";
inline constexpr std::string_view SerialNumber = "Serial Number     = ";
inline constexpr std::string_view Bytes = " Bytes";
inline constexpr std::string_view NoDiskLoaded = "No disk loaded";
// A drive that gave no answer in its time (a hung network mount).
inline constexpr std::string_view DidNotAnswer = "Did not answer";
inline constexpr std::string_view Dash = "-";
}  // namespace system_info
// The program's version data: the product's name and the maker's legal
// notice, as the main window's caption and copyright line show them.
namespace version_info {
inline constexpr std::string_view kProductName = "Tessivar";
inline constexpr std::string_view kLegalCopyright = "Copyright (c) 1997 Orvik Software";
}  // namespace version_info

namespace help {
inline constexpr Bilingual Title{"Tessivar Help", "Ayuda de Tessivar"};
inline constexpr Bilingual Missing{"The help file cannot be shown: there is no file\n",
                                   "No se puede mostrar la ayuda: no existe el archivo\n"};
inline constexpr Bilingual Unreadable{"The help file cannot be shown: it cannot be read or is not a help file\n",
                                      "No se puede mostrar la ayuda: el archivo no se puede leer o no es de ayuda\n"};
inline constexpr Bilingual NoTopic{"The help file has no topic for this context: ",
                                   "El archivo de ayuda no tiene un tema para este contexto: "};
// The help window's library cannot be used: this, its path, a line end and
// why (one of the Library texts below).
inline constexpr Bilingual NoHelpWindow{
    "The help cannot be shown: the help window's library cannot be used\n",
    "No se puede mostrar la ayuda: no se puede usar la biblioteca de la ventana de ayuda\n"};
inline constexpr Bilingual LibraryMissing{"There is no such file.", "No existe el archivo."};
inline constexpr Bilingual LibraryNotAFile{"It is not a regular file.", "No es un archivo normal."};
// Followed by the system's words.
inline constexpr Bilingual LibraryUnreadable{"It cannot be read: ", "No se puede leer: "};
inline constexpr Bilingual LibraryNotALibrary{"It is not a library.", "No es una biblioteca."};
inline constexpr Bilingual LibraryForeign{"It is a library for another kind of computer.",
                                          "Es una biblioteca para otro tipo de computadora."};
inline constexpr Bilingual LibraryNotShared{"It is not a shared library.", "No es una biblioteca compartida."};
inline constexpr Bilingual LibraryDamaged{"It is damaged: its headers are not valid.",
                                          "Está dañada: sus encabezados no son válidos."};
inline constexpr Bilingual LibraryCutShort{"It is damaged: it is cut short, and parts of it lie beyond its end.",
                                           "Está dañada: está cortada, y partes de ella quedan más allá de su final."};
// Followed by the dynamic loader's words.
inline constexpr Bilingual LibraryNotLoaded{"The system cannot load it: ", "El sistema no la puede cargar: "};
inline constexpr Bilingual LibraryNoEntry{
    "It is not Tessivar's help window: it has no entry point tessivar_make_help_window.",
    "No es la ventana de ayuda de Tessivar: no tiene el punto de entrada tessivar_make_help_window."};
inline constexpr Bilingual LibraryOtherVersion{"It is the help window of another version of Tessivar.",
                                               "Es la ventana de ayuda de otra versión de Tessivar."};
inline constexpr Bilingual LibraryNotMade{"It could not make the help window.", "No pudo crear la ventana de ayuda."};
// The help window's tabs.
inline constexpr Bilingual Contents{"Contents", "Contenido"};
inline constexpr Bilingual Index{"Index", "Índice"};
inline constexpr Bilingual Search{"Search", "Buscar"};
inline constexpr Bilingual LookFor{"Type a word:", "Escriba una palabra:"};
inline constexpr Bilingual SearchButton{"&Search", "&Buscar"};
}  // namespace help

namespace about {
inline constexpr Bilingual Caption{"About", "Acerca"};
inline constexpr std::string_view Ok = "&Ok";
inline constexpr std::string_view WebSite = "Visit us at www.orvik-software.example";
}  // namespace about

namespace credits {
inline constexpr std::string_view Caption = "Credits";
inline constexpr std::string_view Thanks =
    "Thanks to our testers, our translators, the paging companies and every operator who sent a page";
inline constexpr std::string_view Author = "by Orvik Software";
}  // namespace credits

}  // namespace tv::res
