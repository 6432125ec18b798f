unit MojPlugIn;

interface

uses Windows, Messages, Forms,Classes;

implementation

function main: string;
var
  I : Integer;
begin


  i:=1;

end;

end.
