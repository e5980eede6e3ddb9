#pragma once
// Reads COMPANYS.DAT: the company identity for e-mail and the company's own addresses.
namespace vek {

// 0 read; 1 the file is missing, empty or unreadable; 2 the line cannot be split. The
// identity goes to the mail state; the program's company code and user signature stay.
void READMAIL_ReadMailSender(short& status);

}  // namespace vek
