-- wrk: the same questionnaire, kept-alive POSTs.
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/json"
wrk.body = '{"age":40,"sex":"M","weight":80.0,"height":180.0,"fat":null,"sleep":3,"exercise":1,"smoking":1,"alcohol":1,"breakfast":1,"snacking":3}'
