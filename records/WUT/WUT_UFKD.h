#pragma once
// Execution (finish) codes, \WUT\WUT-UFKD.BTR: 506 characters, key 1:9 (company + species
// code + execution code). The suite only reads them. Unpack stores the fields exactly as
// read; the execution-code check brings them to their allowed values afterwards. The
// comments give the allowed values and, in brackets, the default of the check.
#include <QString>

namespace vek {

struct ExecutionCodeRecord {
  QString image;
  QString companyCode;          // 1:3, key
  QString speciesCode;          // 4:1, key
  QString executionCode;        // 5:5, key; last two characters the variant when 450 is J
  QString carried10;            // 10:75, fifteen fields of 5
  QString names;                // 85:250, ten names of 25, language n at 25n+1 (record 85 + 25n)
  QString processingKind;       // 335:1, S R B H N [N]
  QString code336;              // 336:1, C S V [V]
  QString flag337;              // 337:1, J/N [N]
  QString flag338;              // 338:1, J/N [N]
  QString unit;                 // 339:2, ST LM M2 M3 PK [M3]
  QString sizeKind;             // 341:1, D S N [N]
  QString weightPerCubicMetre;  // 342:4, kg
  QString widthAllowance;       // 346:1, mm, 0-9 [0]
  QString flag347;              // 347:1, J/N [N]
  QString flag348;              // 348:1, J/N [N]
  QString flag349;              // 349:1, J/N [N]
  QString number350;            // 350:3, 100-999 [500]
  QString code353;              // 353:1, S R B H N [N]
  QString code354;              // 354:1, K S F N [N]
  QString flag355;              // 355:1, J/N [N]
  QString stuageHeading;        // 356:1, J/N [N]: the delivery print heads the area "Stuage"
  QString text357;              // 357:25
  QString text382;              // 382:23
  QString text405;              // 405:12
  QString number417;            // 417:3, 000-999 [000]
  QString value420;             // 420:4, kept only for unit ST
  QString digit424;             // 424:1, 0/1 [0]
  QString carried425;           // 425:4
  QString digit429;             // 429:1, 0/1 [0]
  QString carried430;           // 430:4
  QString digit434;             // 434:1, N or 0-9 [N]
  QString flag435;              // 435:1, J/N [N]
  QString digit436;             // 436:1, 0-9 [0]
  QString number437;            // 437:5, blank when zero
  QString flag442;              // 442:1, J/N [N]
  QString code443;              // 443:1, S F R N [N]
  QString digit444;             // 444:1, 0-2 [0]
  QString flag445;              // 445:1, J/N [N]
  QString digit446;             // 446:1, 0-5 [0]
  QString flag447;              // 447:1, J/N [N]
  QString code448;              // 448:1, S F R N [N]
  QString digit449;             // 449:1, 0-4 [0]
  QString variantFlag;          // 450:1, J/N [N]
  QString customerPriceFlag;    // 451:1, J/N [N]
  QString carried452;           // 452:25, five fields of 5
  QString headingOnce;          // 477:1, J/N [N]: the invoice shows a product heading once
  QString digit478;             // 478:1, 0-9 [0]
  QString unitNumber;           // 479:1, 0 ST, 1 LM, 2 M2, 3 M3, 4 PK
  QString flag480;              // 480:1, J/N [N]
  QString code481;              // 481:1, G/B [B] when 480 is J, else N
  QString flag482;              // 482:1, J/N [J]
  QString number483;            // 483:2, " 0"-"99" [" 0"]
  QString flag485;              // 485:1, J/N [N]
  QString customerPriceDigit;   // 486:1, 0-3 [3] when 451 is J, else N
  QString digit487;             // 487:1, 0 up to the company's maximum [that maximum]
  QString flag488;              // 488:1, J/N [N]
  QString flag489;              // 489:1, J/N [N]
  QString flag490;              // 490:1, J/N [N]
  QString flag491;              // 491:1, J/N [N]
  QString flag492;              // 492:1, J/N [N]
  QString flag493;              // 493:1, J/N [N]
  QString flag494;              // 494:1, J/N [N]
  QString userSignature;        // 495:4
  QString changeDate;           // 499:8, YYYYMMDD
};

constexpr int kExecutionCodeRecordLength = 506;
constexpr int kExecutionCodeKeyLength = 9;

// The execution code read last by this program.
ExecutionCodeRecord& WutUfkd();

// Opens <data drive>\<data folder>\WUT\WUT-UFKD.BTR: status 0 open, else 1; the channel's
// last-read key is emptied either way.
void WUT_UFKD_Open(short channel, short& status);
// Keeps the key as the channel's last-read key and cuts the record buffer into the fields.
void WUT_UFKD_Unpack();
// The 25-character name of the language (0-9; anything else reads language 0), trailing
// blanks kept.
QString WUT_UFKD_Name(short language);

}  // namespace vek
