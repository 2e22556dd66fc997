#pragma once
// The one table of the program's English/Spanish text pairs. A text is chosen
// by the language word at the moment it is shown: English when the word is
// "ENGLISH", Spanish for any other word.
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

namespace commands {
inline constexpr Bilingual QuitQuestion{"Do you want to quit?", "¿Desea terminar ahora?"};
inline constexpr Bilingual CleanQuestion{
    "Are you sure you want to clear all the information in the database?",
    "¿Esta ústed seguro que desea borrar toda la información de su base de datos?"};
inline constexpr Bilingual CopyrightTitle{"Copyright notice", "Derechos de autor"};
}  // namespace commands

}  // namespace tv::res
