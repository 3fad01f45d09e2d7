#pragma once

/// Rows of the texts table.
enum class MailText {
    Sent = 60,
    AttachmentsTaken = 62,
    ConfirmDelete = 63,
    ConfirmDeleteWithAttachment = 64,
    ConfirmDeleteAll = 65,
};
