// C:WriteToExcel: the frames and parts-list rows of the current drawing, rows in reading
// order, written to WriteToExcelTemplete.xml in the user-data folder and handed to the
// spreadsheet writer zrv_writeToExcel of the managed module zrvkavelsnet (loaded with
// NETLOAD when the function is not defined).
#pragma once

int WriteToExcel();
